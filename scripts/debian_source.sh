#!/bin/sh
# Fetches Debian source packages into the folder $1 with `apt-get source` and the options and
# packages after it, through a deb-src entry for bookworm that is there only while they are
# fetched. Says what apt-get said when it fails.
set -eu
folder=$1
shift
entry=/etc/apt/sources.list.d/tandrel-debian-source.sources
trap 'rm -f "$entry"' EXIT INT TERM
cat >"$entry" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt-get update -q >/dev/null
(cd "$folder" && apt-get source -q "$@" >apt-get.log 2>&1) || { cat "$folder/apt-get.log" >&2; exit 1; }
