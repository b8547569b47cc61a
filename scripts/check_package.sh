#!/bin/sh
# Makes the Debian package from build folder $1 and checks it as a user's machine would take
# it: its files validate, lintian finds no error, apt can resolve what it depends on, and the
# program installed from it serves the phone page.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
./scripts/deps.sh desktop-file-utils appstream lintian dpkg-dev >&2

(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/tandrel-free_*_*.deb)
echo "Made $package"

root=$(mktemp -d)
home=$(mktemp -d)
pid=""
cleanup() { [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$root" "$home"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A scratch root with an empty package database; the libraries come from this machine.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$package" >"$home/dpkg.log" 2>&1 ||
    fail "dpkg could not install the package: $(cat "$home/dpkg.log")"

desktop-file-validate "$root/usr/share/applications/tandrel-free.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "the AppStream metadata"
lintian --fail-on error "$package" || fail "lintian found errors"
apt-get install --simulate "./$package" >/dev/null || fail "apt cannot resolve what the package depends on"

# The installed program, started from its link in bin/, as the menu starts it. Another program
# on the port would answer in its place.
! curl -s -o /dev/null --max-time 2 http://127.0.0.1:4862/ || fail "port 4862 is already in use"
HOME="$home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/tandrel-free" >"$home/out.log" 2>&1 &
pid=$!
for path in /phone /favicon.ico; do
    code=""
    for _ in $(seq 1 50); do
        code=$(curl -s -o /dev/null -w '%{http_code}' --max-time 2 "http://127.0.0.1:4862$path") && [ "$code" = 200 ] && break
        sleep 0.2
    done
    [ "$code" = 200 ] || fail "the installed program answered $code for $path: $(cat "$home/out.log")"
done
echo "The installed program serves /phone and /favicon.ico"
