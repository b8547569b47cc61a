#!/bin/sh
# Builds the program and starts it. Without a display the window runs off screen and only
# the phone side can be used.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: the window runs off screen; phones can still use http://<this PC's address>:4862/phone"
    export QT_QPA_PLATFORM=offscreen
fi
exec ./build/tandrel-free
