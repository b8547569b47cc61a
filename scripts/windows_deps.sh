#!/bin/sh
# Cross-builds, for 64-bit Windows, the libraries that Debian ships only for Linux, into the
# folder $1: qrcodegen and libpng from Debian's source packages, GoogleTest from
# /usr/src/googletest. The header-only ones (Boost, nlohmann-json, mustache) are linked into
# its include folder, on their own, so that the cross compiler never sees the rest of /usr/include.
# Quick when the folder is complete.
set -eu
deps=$(realpath -m "$1")
toolchain=$(realpath "$(dirname "$0")/../cmake/mingw-w64-x86_64.cmake")
[ -f "$deps/complete" ] && exit 0

rm -rf "$deps"
mkdir -p "$deps/include" "$deps/lib/pkgconfig" "$deps/source"
for header in boost nlohmann kainjow; do
    ln -s "/usr/include/$header" "$deps/include/$header"
done

# The upstream sources of the versions Debian ships.
"$(dirname "$0")/debian_source.sh" "$deps/source" --tar-only libqrcodegencpp-dev libpng-dev
(cd "$deps/source" && for archive in *.orig.tar.*; do tar xf "$archive"; done)

cross=x86_64-w64-mingw32
zlib=/usr/$cross/lib/libz.a

# qrcodegen is one file; Debian installs its header under qrcodegen/, and pkg-config finds it.
qrcodegen=$(find "$deps/source" -path '*/cpp/qrcodegen.cpp' | head -n 1)
qrcodegen_source=$(dirname "$(dirname "$qrcodegen")")
mkdir -p "$deps/include/qrcodegen"
cp "$(dirname "$qrcodegen")/qrcodegen.hpp" "$deps/include/qrcodegen/"
$cross-g++-posix -std=c++17 -O2 -c "$qrcodegen" -o "$deps/source/qrcodegen.o"
$cross-ar rcs "$deps/lib/libqrcodegencpp.a" "$deps/source/qrcodegen.o"
cat >"$deps/lib/pkgconfig/qrcodegencpp.pc" <<PC
Name: qrcodegencpp
Description: QR Code generator library, C++
Version: ${qrcodegen_source##*-}
Cflags: -I$deps/include
Libs: -L$deps/lib -lqrcodegencpp
PC

# libpng, static, over mingw's static zlib.
png_source=$(dirname "$(find "$deps/source" -maxdepth 2 -name png.h | head -n 1)")
cmake -S "$png_source" -B "$deps/source/png-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" \
    -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR="/usr/$cross/include" >/dev/null
cmake --build "$deps/source/png-build" --target install >/dev/null

# GoogleTest, without GoogleMock, which no test uses.
cmake -S /usr/src/googletest -B "$deps/source/gtest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF >/dev/null
cmake --build "$deps/source/gtest-build" --target install >/dev/null

touch "$deps/complete"
