#!/bin/sh
# Builds Qt for 64-bit Windows (qtbase only: Core, Gui, Widgets, Network with Schannel, Test,
# and the windows and offscreen platform plugins) from Debian's own source package, with the
# project's mingw-w64 toolchain, and installs it into a cache outside the clone. The folder is
# named by the Qt version, the compiler and a hash of this script, so it is built once per
# machine. Prints that folder on its last line; quick when it is there.
# $1 is the folder scripts/windows_deps.sh laid out, whose libpng Qt links.
set -eu
here=$(realpath "$(dirname "$0")")
toolchain=$(realpath "$here/../cmake/mingw-w64-x86_64.cmake")
deps=$(realpath "$1")
version=6.4.2
cache=${TANDREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tandrel-free}
compiler=gcc$(x86_64-w64-mingw32-g++-posix -dumpversion)
recipe=$(sha256sum "$0" | cut -c1-12)
prefix=$cache/qt-$version-mingw-w64-$compiler-$recipe

if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    exit 0
fi

started=$(date +%s)
work=$cache/qt-$version-build
rm -rf "$work" "$prefix"
mkdir -p "$work"

# Debian's source, with Debian's patches applied.
"$here/debian_source.sh" "$work" "qt6-base=$version+dfsg-10"
source=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)

# What the program does not use is left out, to build in less time: SQL, D-Bus, printing,
# Qt's own qmake, the Direct2D platform plugin (the windows plugin is the one used; Direct2D
# stays for DirectWrite's fonts), the graphics view, widgets and dialogs the window has no use
# for, and more. Main windows, tool bars, dock widgets and table views stay: Qt's widgets
# library and its Windows style do not build without them. OpenGL is off altogether
# (INPUT_opengl=no also turns off dynamic OpenGL, which the Windows plugin otherwise compiles
# in). Drawing tablets need wintab.h, which Debian's source leaves out. FreeType stays: the
# offscreen plugin draws text with it on Windows. Optimised for size: smaller libraries to
# download, quicker to build, and nothing the window does needs more. The host Qt gives moc,
# rcc and uic.
cmake -S "$source" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTANDREL_WINDOWS_DEPS="$deps" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DBUILD_SHARED_LIBS=ON \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_schannel=ON -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_qmake=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_pdf=OFF \
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
    -DFEATURE_mdiarea=OFF -DFEATURE_undoview=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF \
    -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_movie=OFF \
    -DFEATURE_direct2d1_1=OFF -DFEATURE_graphicsview=OFF -DFEATURE_toolbox=OFF \
    -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF \
    -DFEATURE_fontcombobox=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_columnview=OFF \
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF \
    -DFEATURE_syntaxhighlighter=OFF -DFEATURE_dnslookup=OFF -DFEATURE_networkdiskcache=OFF \
    -DFEATURE_optimize_size=ON \
    -DFEATURE_system_zlib=ON -DZLIB_LIBRARY="/usr/x86_64-w64-mingw32/lib/libz.a" \
    -DFEATURE_system_png=ON -DPNG_LIBRARY="$deps/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$deps/include" \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null

rm -rf "$work"
touch "$prefix/complete"
libraries=$(cd "$prefix/bin" && ls Qt6*.dll | sed 's/^Qt6//; s/\.dll$//' | tr '\n' ' ')
plugins=$(cd "$prefix/plugins" && ls */*.dll | tr '\n' ' ')
echo "Qt $version for Windows built in $(($(date +%s) - started)) s into $prefix:" >&2
echo "  libraries: $libraries" >&2
echo "  plugins: $plugins" >&2
echo "$prefix"
