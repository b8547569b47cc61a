#!/bin/sh
# Builds everything and runs every test; fails when any test fails.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
ctest --output-on-failure --timeout 300 -j "$(nproc)"
