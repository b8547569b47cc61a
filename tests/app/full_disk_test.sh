#!/bin/sh
# Starts the program without a window on a data folder whose upload folders lie on a disk of
# 1 MiB, in a mount namespace of its own (root only), and checks that a full disk reads as a
# full disk on every upload path: 507 with the code "disk_full" for script and tus clients,
# the page's own "no room" for the form without script. Nothing half-stored is left, and a
# small file still arrives.
set -u
program=$1
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: needs root and mount namespaces for a small disk"
    exit 77
fi
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }

data="$work/data"
mkdir -p "$data/.incoming" "$data/.resumable" "$data/received"
port=$("$(dirname "$0")/free_port.sh")
# The program and its small disks live and end together.
unshare -m --propagation private sh -c '
    mount -t tmpfs -o size=1m tmpfs "$1/.incoming" && mount -t tmpfs -o size=1m tmpfs "$1/.resumable" &&
    exec "$2" --port "$3" --data "$1"' sh "$data" "$program" "$port" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 1 50); do
    curl -s -o /dev/null --max-time 2 "http://127.0.0.1:$port/" && break
    sleep 0.2
done
head -c 3000000 /dev/zero > "$work/big.bin"
echo "small" > "$work/small.txt"

# A form upload with script, its length unannounced so that no admission turns it away first.
status=$(curl -s -o "$work/answer" -w '%{http_code}' -H "Transfer-Encoding: chunked" \
    -F "files=@$work/big.bin;filename=big.bin" "http://127.0.0.1:$port/upload/iphone-to-pc")
[ "$status" = 507 ] || fail "form upload with script on a full disk answered $status: $(cat "$work/answer")"
grep -q '"code":"disk_full"' "$work/answer" || fail "no disk_full code: $(cat "$work/answer")"

# The same form without script comes back to the page, which says there is no room.
status=$(curl -s -o /dev/null -w '%{http_code} %{redirect_url}' -H "Accept: text/html" -H "Transfer-Encoding: chunked" \
    -F "files=@$work/big.bin;filename=big.bin" "http://127.0.0.1:$port/upload/iphone-to-pc")
case "$status" in
    "303 "*) ;;
    *) fail "form upload without script on a full disk answered '$status'" ;;
esac
location=${status#303 }
curl -s "$location" | grep -q 'id="form-result" role="status">The PC does not have room for these files. Nothing was sent.<' ||
    fail "the page at $location does not say that the PC has no room"

# A resumable upload whose bytes fill the disk.
location=$(curl -s -D - -o /dev/null -X POST -H "Tus-Resumable: 1.0.0" -H "Upload-Length: 3000000" \
    "http://127.0.0.1:$port/api/uploads" | tr -d '\r' | sed -n 's/^[Ll]ocation: //p')
[ -n "$location" ] || fail "no resumable upload was created"
status=$(curl -s -o "$work/answer" -w '%{http_code}' -X PATCH -H "Tus-Resumable: 1.0.0" \
    -H "Upload-Offset: 0" -H "Content-Type: application/offset+octet-stream" --data-binary "@$work/big.bin" \
    "http://127.0.0.1:$port$location")
[ "$status" = 507 ] || fail "resumable upload on a full disk answered $status: $(cat "$work/answer")"
grep -q '"code":"disk_full"' "$work/answer" || fail "no disk_full code for the resumable upload: $(cat "$work/answer")"

[ -z "$(ls -A "$data/received")" ] || fail "something half-stored in received: $(ls "$data/received")"
status=$(curl -s -o /dev/null -w '%{http_code}' -F "files=@$work/small.txt;filename=small.txt" \
    "http://127.0.0.1:$port/upload/iphone-to-pc")
[ "$status" = 200 ] || fail "a small file after the full disk answered $status"
[ "$(cat "$data/received/small.txt")" = small ] || fail "the small file did not arrive whole"
echo "ok"
