#!/bin/sh
# Makes img/keep-awake.mp4 and img/keep-awake.webm: two seconds of a black 16 × 16 picture, no
# sound. The phone page plays one muted and looped, from the user's own tap, to keep the screen
# on where the browser grants no wake lock (over plain HTTP). MP4 for Safari, WebM for the rest.
# Needs Debian's ffmpeg; the files are kept in the repository, so the build does not.
set -eu
out="$(dirname "$0")/../img"
common="-y -loglevel error -f lavfi -i color=c=black:s=16x16:r=1 -t 2 -an -map_metadata -1 -fflags +bitexact"
# x264 writes its settings into the stream (SEI units): 600 bytes of no use, dropped.
# shellcheck disable=SC2086
ffmpeg $common -c:v libx264 -profile:v baseline -pix_fmt yuv420p -tune stillimage -movflags +faststart \
    -bsf:v filter_units=remove_types=6 -flags +bitexact "$out/keep-awake.mp4"
# shellcheck disable=SC2086
ffmpeg $common -c:v libvpx -b:v 1k -flags +bitexact "$out/keep-awake.webm"
ls -l "$out/keep-awake.mp4" "$out/keep-awake.webm"
