#!/bin/sh
# Uploads and downloads a large file through the running program over loopback with curl,
# printing throughput and the program's peak resident memory for each, at two file sizes so
# that memory can be seen to stay flat. Usage: bench/transfer_bench.sh [MiB, default 1024]
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh >/dev/null

big=${1:-1024}
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

if curl -s --max-time 1 http://127.0.0.1:4862/ >/dev/null; then
    echo "Port 4862 is in use; stop the running copy first." >&2
    exit 1
fi
mkdir "$work/home"
HOME="$work/home" QT_QPA_PLATFORM=offscreen ./build/tandrel-free >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 50); do curl -s --max-time 1 http://127.0.0.1:4862/ >/dev/null && break; sleep 0.2; done
received="$work/home/Documents/Tandrel Free/received"

peak_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
reset_peak() { echo 5 > "/proc/$pid/clear_refs"; }
mib_per_s() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }

printf '%-10s %-9s %12s %14s\n' "size" "transfer" "MiB/s" "peak RSS MiB"
for mib in $((big / 4)) "$big"; do
    name="file-$mib.bin"
    head -c $((mib * 1048576)) /dev/urandom > "$work/$name"

    reset_peak
    speed=$(curl -s -o /dev/null -w '%{speed_upload}' -F "files=@$work/$name" http://127.0.0.1:4862/upload/iphone-to-pc)
    printf '%-10s %-9s %12s %14s\n' "${mib} MiB" upload "$(mib_per_s "$speed")" "$(peak_mib)"
    cmp -s "$work/$name" "$received/$name" || { echo "uploaded file differs" >&2; exit 1; }

    reset_peak
    speed=$(curl -s -o /dev/null -w '%{speed_download}' "http://127.0.0.1:4862/download/received/$name")
    printf '%-10s %-9s %12s %14s\n' "${mib} MiB" download "$(mib_per_s "$speed")" "$(peak_mib)"
    rm -f "$work/$name" "$received/$name"
done
