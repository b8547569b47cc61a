#!/bin/sh
# Makes the Wine prefix $WINEPREFIX if it is not there yet. A fresh one links the user's
# Documents, Desktop and the like to $HOME; folders of its own in their place keep everything
# out of the real home.
set -eu
[ -f "$WINEPREFIX/system.reg" ] && exit 0
wineboot --init >/dev/null 2>&1
wineserver --wait
for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
