#!/bin/sh
# Benchmarks the program against the tools people use instead, on loopback, and prints a table
# of medians. Installs what it needs (nginx, Debian's python3, busboy), builds, and needs port
# 4862 free. Usage: bench/compare.sh [--runs N] [--only reporting|access|languages|durability|zip|share]
set -eu
cd "$(dirname "$0")/.."
./scripts/deps.sh nginx python3 >&2
[ -d bench/node_modules/busboy ] || npm ci --prefix bench --no-audit --no-fund >&2
./scripts/build.sh >&2
exec /usr/bin/python3 bench/compare.py "$@"
