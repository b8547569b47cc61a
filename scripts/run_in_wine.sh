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
cat "$output"
exit "$status"
