#!/bin/sh
# Builds everything and runs every test; fails when any test fails.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
# playwright-core for the browser tests, at the version package-lock.json names.
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
cd build
ctest --output-on-failure --timeout 300 -j "$(nproc)"
