#!/bin/sh
# Starts the program without a window as a user would in a terminal and checks that it prints
# the phone page's address and a QR code, serves the page, prints a line for each transfer,
# and stops cleanly on SIGTERM; and that on settings it cannot read it says so and fails closed.
set -u
program=$1
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }
# Stops the program as a terminal's SIGTERM would, and checks that it ended cleanly.
stop_program() {
    kill -TERM "$pid"
    for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && fail "still running 5 s after SIGTERM"
    wait "$pid"
    status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "ended with status $status after SIGTERM"
    curl -s --max-time 2 http://127.0.0.1:$port/ >/dev/null && fail "still serving after it stopped"
}

port=$("$(dirname "$0")/free_port.sh")
# A bad option is refused with a clear message.
"$program" --port 12abc >"$work/out" 2>"$work/err" && fail "took --port 12abc"
grep -q "from 1 to 65535" "$work/err" || fail "no clear message for --port 12abc: $(cat "$work/err")"

HOME="$work/home" "$program" --port "$port" --data "$work/data" >"$work/out" 2>"$work/err" &
pid=$!
served=""
for _ in $(seq 1 50); do
    served=$(curl -s -o /dev/null -w '%{http_code}' --max-time 2 http://127.0.0.1:$port/phone) && [ "$served" = 200 ] && break
    sleep 0.2
done
[ "$served" = 200 ] || fail "GET /phone answered '$served'"
# The server answers as soon as it listens, a moment before the addresses are printed.
for _ in $(seq 1 25); do grep -q "^Press Ctrl+C to stop\|^No network" "$work/out" && break; sleep 0.2; done
[ -d "$work/data/received" ] || fail "no received folder in the --data folder"
[ -e "$work/home/Documents" ] && fail "made a data folder in the home folder as well"
grep -qE "^  http://([0-9]{1,3}\.){3}[0-9]{1,3}:$port/phone  \(.+\)$" "$work/out" ||
    grep -q "^No network" "$work/out" || fail "no address printed"
grep -q "▀\|▄\|█" "$work/out" || grep -q "^No network" "$work/out" || fail "no QR code printed"

# Each transfer that ends gets its line.
echo "from the phone" > "$work/note.txt"
curl -s -o /dev/null -F "files=@$work/note.txt;filename=Grüße.txt" http://127.0.0.1:$port/upload/iphone-to-pc ||
    fail "upload failed"
curl -s -o /dev/null "http://127.0.0.1:$port/download/received/Gr%C3%BC%C3%9Fe.txt" || fail "download failed"
for _ in $(seq 1 25); do grep -q "downloaded by" "$work/out" && break; sleep 0.2; done
grep -qx "Received Grüße.txt from 127.0.0.1" "$work/out" || fail "no line for the upload"
grep -qx "Grüße.txt downloaded by 127.0.0.1" "$work/out" || fail "no line for the download"

# A name from the phone cannot steer the terminal: an upload cut off with escape codes in its name.
head -c 2000000 /dev/zero > "$work/big.bin"
curl -s -o /dev/null --max-time 1 --limit-rate 100k \
    -F "files=@$work/big.bin;filename=$(printf 'a\033[2J\007b.bin')" http://127.0.0.1:$port/upload/iphone-to-pc
for _ in $(seq 1 25); do grep -q "^Upload of" "$work/out" && break; sleep 0.2; done
grep -qx "Upload of a?\[2J?b.bin from 127.0.0.1 failed" "$work/out" || fail "no safe line for the failed upload"

stop_program

# A settings file that a hand edit broke (a trailing comma) is set aside: the program says so,
# naming the file, deletes nothing and lets no stranger in until the user chooses again.
damaged="$work/damaged"
mkdir -p "$damaged/received"
printf '{"auto_cleanup": "never", "access": "private", "language": "de",}' > "$damaged/config.json"
echo "kept" > "$damaged/received/old.txt"
touch -d "2 hours ago" "$damaged/received/old.txt"
HOME="$work/home" "$program" --port "$port" --data "$damaged" >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 1 50); do
    served=$(curl -s -o /dev/null -w '%{http_code}' --max-time 2 http://127.0.0.1:$port/api/files) && [ "$served" != 000 ] && break
    sleep 0.2
done
[ "$served" = 401 ] || fail "GET /api/files without a cookie answered '$served' on damaged settings"
for _ in $(seq 1 25); do grep -q "could not be read" "$work/err" && break; sleep 0.2; done
grep -q "The settings file $damaged/config.json could not be read: line 1, column" "$work/err" ||
    fail "no message that names the damaged settings file"
grep -q "kept in $damaged/config.json.broken" "$work/err" || fail "the message does not say where the file went"
[ "$(cat "$damaged/config.json.broken")" = '{"auto_cleanup": "never", "access": "private", "language": "de",}' ] ||
    fail "config.json.broken does not hold the original bytes"
grep -q "^Code for a phone that types the address" "$work/out" || fail "no pairing code printed in private mode"
sleep 3
[ -f "$damaged/received/old.txt" ] || fail "a file was deleted on settings that could not be read"
stop_program
echo "ok"
