#!/bin/sh
# A local HTTPS server for the update fetch's tests, run as a CTest fixture: "start DIR" makes
# a certificate for 127.0.0.1 (DIR/cert.pem), puts an update document at /update.json and
# serves DIR on a free port (DIR/port); "stop DIR" ends it. The server is native even when the
# tests run under Wine. Each connection has a thread of its own, and its handshake happens
# there, so a client that gives up half-way holds up no other.
set -eu
action=$1
dir=$2
case $action in
start)
    rm -rf "$dir"
    mkdir -p "$dir"
    openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -days 2 -keyout "$dir/key.pem" -out "$dir/cert.pem" >/dev/null 2>&1
    printf '{"latest_version": "1.0.1", "update_page": "https://example.org/u"}' >"$dir/update.json"
    port=$("$(dirname "$0")/../app/free_port.sh")
    setsid python3 -c '
import http.server, os, ssl, sys
os.chdir(sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), http.server.SimpleHTTPRequestHandler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain("cert.pem", "key.pem")
server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
server.serve_forever()
' "$dir" "$port" </dev/null >"$dir/server.log" 2>&1 &
    echo $! >"$dir/pid"
    for _ in $(seq 50); do
        if curl -sf --max-time 1 --cacert "$dir/cert.pem" "https://127.0.0.1:$port/update.json" >/dev/null 2>&1; then
            echo "$port" >"$dir/port"
            exit 0
        fi
        sleep 0.1
    done
    echo "the HTTPS server did not start: $(cat "$dir/server.log")"
    exit 1
    ;;
stop)
    [ -f "$dir/pid" ] && kill "$(cat "$dir/pid")" 2>/dev/null || true
    ;;
esac
