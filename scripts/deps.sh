#!/bin/sh
# Installs the Debian packages the build and the tests need, and any named as arguments; quick
# when they are all there.
set -eu

packages="g++ cmake ninja-build pkg-config
qt6-base-dev qt6-l10n-tools qt6-translations-l10n libboost1.81-dev libboost-url1.81-dev
nlohmann-json3-dev libkainjow-mustache-dev libqrcodegencpp-dev libpng-dev
libssl-dev libdbus-1-dev dbus-daemon libgtest-dev fonts-open-sans xvfb xauth curl
clang libclang-rt-14-dev chromium firefox-esr webkit2gtk-driver zbar-tools openssl iproute2 slowhttptest
python3 unzip p7zip-full libarchive-tools libvips-dev libvips-tools libheif-examples"
# The browser tests need Node.js; a machine that has its own is left alone.
command -v node >/dev/null 2>&1 || packages="$packages nodejs npm"
packages="$packages $*"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
fi

