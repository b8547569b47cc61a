#!/bin/sh
# Runs a Windows program under Wine for CTest, its output passed on once it has ended. The
# first program to make a window, even a hidden one, starts Wine's desktop process, which
# keeps that program's output open for as long as any program uses the desktop: CTest would
# wait for the end of the whole run before it saw that test end. Through a file, only the
# file stays open.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 || status=$?
# On a busy machine Wine now and then fails to start a program at all: it ends at once,
# having printed nothing, not even the test runner's first line. That start is tried once more.
if [ "$status" -ne 0 ] && [ ! -s "$output" ]; then
    echo "Wine did not start the program (status $status, no output); starting it again." >&2
    status=0
    wine "$@" >"$output" 2>&1 || status=$?
fi
cat "$output"
exit "$status"
