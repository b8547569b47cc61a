#!/bin/sh
# Starts the Windows build of the program without a window under Wine, in the Wine prefix the
# caller set up (WINEPREFIX), and uses it over loopback as a phone would: an upload with a
# non-ASCII name, the listing, a Range download, the phone page and the QR code.
set -u
program=$1
port=$("$(dirname "$0")/free_port.sh")
url=http://127.0.0.1:$port
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }

# The data folder as Windows places it, in the prefix's own Documents, fresh for each run.
data=$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -name Documents ! -path '*/Public/*' | head -n 1)/"Tandrel Free"
rm -rf "$data"

wine "$program" --port "$port" >"$work/out" 2>"$work/err" &
pid=$!
served=""
for _ in $(seq 1 120); do
    served=$(curl -s -o "$work/phone.html" -w '%{http_code}' --max-time 2 "$url/phone") && [ "$served" = 200 ] && break
    sleep 0.5
done
[ "$served" = 200 ] || fail "GET /phone answered '$served'"
# The server answers as soon as it listens, a moment before the addresses are printed.
for _ in $(seq 1 25); do grep -q "^Press Ctrl+C to stop\|^No network" "$work/out" && break; sleep 0.2; done
grep -q "Documents\\\\Tandrel Free" "$work/out" || fail "no data folder under Documents printed"

# An upload whose name is not ASCII, stored under that name.
name="Grüße ✓.txt"
encoded="Gr%C3%BC%C3%9Fe%20%E2%9C%93.txt"
printf '0123456789abcdefghij' > "$work/note.txt"
curl -s -o "$work/upload.json" -F "files=@$work/note.txt;filename=$name" "$url/upload/iphone-to-pc" || fail "upload failed"
grep -q "\"$name\"" "$work/upload.json" || fail "upload answered $(cat "$work/upload.json")"
cmp -s "$work/note.txt" "$data/received/$name" || fail "the file did not land as $data/received/$name"

# The listing and the page both show it.
curl -s "$url/api/files" | grep -q "\"name\":\"$name\"" || fail "the listing does not show $name"
curl -s "$url/phone" | grep -q "$name" || fail "the phone page does not list $name"

# A Range download gives those bytes only.
range=$(curl -s -w ' %{http_code}' -H "Range: bytes=5-9" "$url/download/received/$encoded")
[ "$range" = "56789 206" ] || fail "Range download answered '$range'"

# The QR code is a PNG.
curl -s -o "$work/qr.png" "$url/qr" || fail "GET /qr failed"
[ "$(head -c 8 "$work/qr.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "/qr is no PNG"

for _ in $(seq 1 25); do grep -q "^Received" "$work/out" && break; sleep 0.2; done
grep -q "^Received $name from 127.0.0.1" "$work/out" || fail "no line for the upload"
echo "ok: the headless program served under Wine"
