#!/bin/sh
# Cross-builds the program for 64-bit Windows with mingw-w64: Qt from Debian's source (once per
# machine, into a cache outside the clone), the window and the program without one, and their
# tests; runs the tests under Wine; checks the headless program under Wine over loopback (an
# upload with a non-ASCII name, the listing, a Range download, /phone and /qr); makes the
# installer and the portable zip, and checks the installer, the installed window and the
# uninstaller under Wine. Wine shows what is portable; it is not Windows. Fails when any check
# fails, and says how long each part took.
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)
part_started=$started
# Says how long the part that just ended took.
part() {
    now=$(date +%s)
    echo "== Windows: $1 took $((now - part_started)) s"
    part_started=$now
}

./scripts/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 dpkg-dev \
    nsis x11-utils x11-apps imagemagick
build=$(pwd)/build-windows
deps=$build/deps
./scripts/windows_deps.sh "$deps"
part "libraries from Debian's sources"
qt=$(./scripts/windows_qt.sh "$deps" | tail -n 1)
part "Qt ($qt)"

# pkg-config answers for Windows, from the dependencies folder only, whenever CMake asks it.
export PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig"
# Configured every time: quick when nothing changed, and a changed option always counts.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64-x86_64.cmake" -DTANDREL_WINDOWS_DEPS="$deps" \
    -DTANDREL_WINDOWS_QT="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTANDREL_WITH_QT=ON -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a >/dev/null
cmake --build "$build"
part "build"

# A prefix of its own under the build folder.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
# Wine makes Unix names from Windows names through the locale: without a UTF-8 one, no file
# with a name outside ASCII can be created.
export LC_ALL=C.UTF-8
# No menu entries, and no offer to fetch Wine's Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d"
./scripts/wine_prefix.sh
# One Wine server for the whole run, not one per test. Wine's own background programs start
# with the first program and live on; started here, they hold none of CTest's pipes open,
# which would keep it waiting for the end of a test's output.
# A server that an earlier run left on this prefix would make this one fail without a word.
wineserver --kill 2>/dev/null || true
wineserver --persistent=120
trap 'wineserver --kill 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1
# The update check's first look at the system's proxy settings starts Wine's RPC service and a
# shell; started by a test, they would hold its output open, and CTest would wait minutes for it.
wine "$build/tests/update_fetch_tests.exe" --gtest_filter=FetchUpdateInfo.RefusedPortIsAConnectionFailure \
    >/dev/null 2>&1 || true

# The tests find Qt's libraries and the compiler's runtime where they were built.
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:$qt/bin;Z:$mingw_runtime;Z:/usr/x86_64-w64-mingw32/lib"
echo "Tests under Wine in $build:"
# Every file operation of every Wine program goes through the one wineserver: past six tests at
# once it is the bottleneck, and a test's server stalls for seconds (the races under load timed
# out in two runs of three at 15 at once; six at once took 42 s against 55).
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs")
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

part "tests under Wine"

./tests/app/headless_wine_test.sh "$build/tandrel-free-headless.exe"
wineserver --kill 2>/dev/null || true
part "the headless program under Wine"

# The folder a user gets, the portable zip of it, and the installer that installs it.
version=$(sed -n 's/^project(TandrelFree VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$build/Tandrel-Free-$version
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
(cd "$build" && rm -f "Tandrel-Free-$version-portable.zip" &&
    cmake -E tar cf "Tandrel-Free-$version-portable.zip" --format=zip "Tandrel-Free-$version")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$(pwd)/img/icon.ico" \
    -DOUTFILE="$build/Tandrel-Free-$version-setup.exe" packaging/windows/installer.nsi
ls -l "$build/Tandrel-Free-$version-setup.exe" "$build/Tandrel-Free-$version-portable.zip"
part "installer and zip"

./tests/app/windows_install_test.sh "$build/Tandrel-Free-$version-setup.exe" "$build/window-windows.png"
part "installer, window and uninstaller under Wine"
echo "Windows build and checks under Wine took $(($(date +%s) - started)) s"
