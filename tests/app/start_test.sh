#!/bin/sh
# Starts the program as a user would and checks it serves on its port, creates its data
# folder, hands a second start over to the first, waits for a port that is taken, and refuses
# to start without a data folder.
set -u
program=$1
work=$(mktemp -d)
pids=""
cleanup() { for pid in $pids; do kill -9 "$pid" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

export QT_QPA_PLATFORM=offscreen
port=$("$(dirname "$0")/free_port.sh")

# Options: --help says how, a bad port is refused with a clear message.
"$program" --help >"$work/help.out" 2>&1 || fail "--help failed"
grep -q "Usage: tandrel-free \[--port N\] \[--data DIR\]" "$work/help.out" || fail "no usage: $(cat "$work/help.out")"
for bad in 12abc 0 65536 -1; do
    "$program" --port "$bad" >"$work/bad.out" 2>&1 && fail "took --port $bad"
    grep -q "from 1 to 65535" "$work/bad.out" || fail "no clear message for --port $bad: $(cat "$work/bad.out")"
done

# A data folder that cannot be created: a file stands where "Documents" should be.
mkdir "$work/blocked" && touch "$work/blocked/Documents"
HOME="$work/blocked" "$program" --port "$port" >"$work/blocked.out" 2>"$work/blocked.err"
status=$?
[ "$status" -ne 0 ] || fail "started without a data folder"
grep -q "data folder" "$work/blocked.err" || fail "no clear message: $(cat "$work/blocked.err")"

# An ordinary first start.
mkdir "$work/home"
HOME="$work/home" "$program" --port "$port" >"$work/first.out" 2>&1 &
pids="$pids $!"
first=$!
body=""
for _ in $(seq 1 50); do
    body=$(curl -s --max-time 2 http://127.0.0.1:$port/) && [ -n "$body" ] && break
    sleep 0.2
done
[ "$body" = "Tandrel Free v1.0.0 is running. Open the app window on your PC." ] || fail "GET / answered '$body'"
for folder in received shared; do
    [ -d "$work/home/Documents/Tandrel Free/$folder" ] || fail "no $folder folder"
done
kill -0 "$first" 2>/dev/null || fail "the program ended on its own"

# Started again by the same user, it hands over to the running copy and ends at once.
HOME="$work/home" timeout 10 "$program" --port "$port" >"$work/again.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a second start for the same user ended with $status: $(cat "$work/again.out")"
kill -0 "$first" 2>/dev/null || fail "the first copy ended when a second one started"

# Another user's copy cannot bind the port: it keeps running, says why, and takes the port
# over within a few seconds once the first copy is gone.
mkdir "$work/home2"
HOME="$work/home2" "$program" --port "$port" >"$work/second.out" 2>&1 &
second=$!
pids="$pids $second"
sleep 2
kill -0 "$second" 2>/dev/null || fail "the second copy ended when its port was taken: $(cat "$work/second.out")"
grep -q "cannot listen on port $port: Address already in use" "$work/second.out" ||
    fail "no clear message: $(cat "$work/second.out")"
kill -9 "$first"
wait "$first" 2>/dev/null
body=""
for _ in $(seq 1 40); do
    body=$(curl -s --max-time 2 http://127.0.0.1:$port/) && [ -n "$body" ] && break
    sleep 0.2
done
[ -n "$body" ] || fail "the second copy did not take the port over once it was free"
echo "ok"
