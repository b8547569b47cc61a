#!/bin/sh
# Builds the program and starts it with the options given (--port N, --data DIR). Without a display the window runs off screen and only
# the phone side can be used.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: the window runs off screen; phones can still use the phone page"
    export QT_QPA_PLATFORM=offscreen
fi
exec ./build/tandrel-free "$@"
