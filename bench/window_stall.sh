#!/bin/sh
# Builds the program and measures how long its window's event loop stalls with 10,000 files
# in each transfer folder, with the lists read by the worker and, for comparison, on the
# window's thread. Usage: bench/window_stall.sh [--seconds N] [--files N]
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh >&2
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec ./build/bench/window_stall/window_stall "$@"
