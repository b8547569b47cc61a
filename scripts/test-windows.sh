#!/bin/sh
# Cross-builds the libraries below the window, their tests and the headless program for 64-bit
# Windows with mingw-w64, runs the tests under Wine, then checks the headless program under
# Wine over loopback: an upload with a non-ASCII name, the listing, a Range download, /phone
# and /qr. Wine shows what is portable; it is not Windows. Fails when any check fails, and
# says how long it all took.
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)

./scripts/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 dpkg-dev
build=$(pwd)/build-windows
deps=$build/deps
./scripts/windows_deps.sh "$deps"

# pkg-config answers for Windows, from the dependencies folder only, whenever CMake asks it.
export PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig"
# Configured every time: quick when nothing changed, and a changed option always counts.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64-x86_64.cmake" -DTANDREL_WINDOWS_DEPS="$deps" \
    -DTANDREL_WITH_QT=OFF -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >/dev/null
cmake --build "$build"
echo "Windows build took $(($(date +%s) - started)) s"

# A prefix of its own under the build folder. A fresh one links the user's Documents, Desktop
# and the like to $HOME; folders of its own in their place keep everything out of the real home.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# Wine makes Unix names from Windows names through the locale: without a UTF-8 one, no file
# with a name outside ASCII can be created.
export LC_ALL=C.UTF-8
# No menu entries, and no offer to fetch Wine's Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$link" ]; then
            rm "$link"
            mkdir "$link"
        fi
    done
fi
# One Wine server for the whole run, not one per test. Wine's own background programs start
# with the first program and live on; started here, they hold none of CTest's pipes open,
# which would keep it waiting for the end of a test's output.
wineserver --persistent=120
trap 'wineserver --kill 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1

echo "Tests under Wine in $build:"
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
# Every test that skipped says why.
reasons=$(awk '/^\[ RUN      \]/ { name = $4 } /: Skipped$/ { getline; print name ": " $0 }' \
    "$build/Testing/Temporary/LastTest.log")
if [ -n "$reasons" ]; then
    echo "Skipped under Wine:"
    echo "$reasons" | sed 's/^/  /'
    if echo "$reasons" | grep -q ': $'; then
        echo "FAIL: a test skipped without a reason"
        exit 1
    fi
fi

./tests/app/headless_wine_test.sh "$build/tandrel-free-headless.exe"
echo "Windows build and checks under Wine took $(($(date +%s) - started)) s"
