#!/bin/sh
# Runs `--doctor` in a private network namespace laid out as a laptop whose VPN holds the
# default route, then as one without it, and checks the exit status and what it says of the
# VPN. Every address exists only inside the namespace.
# Usage: doctor_in_namespace.sh <headless program>
set -u
program=$1
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: making a network namespace needs root"
    exit 77
fi
ns="tandrel-doctor-$$"
ip netns add "$ns" || { echo "SKIP: this machine cannot make a network namespace"; exit 77; }
work=$(mktemp -d)
trap 'ip netns delete "$ns"; rm -rf "$work"' EXIT
in_ns() { ip netns exec "$ns" "$@"; }
fail() { echo "FAIL: $*"; cat "$work/out"; exit 1; }

# The Wi-Fi: one end of a veth pair; the VPN: a tun device that takes every route out.
in_ns ip link add wlp2s0 type veth peer name router0
in_ns ip addr add 192.168.1.20/24 dev wlp2s0
in_ns ip tuntap add dev tun0 mode tun
in_ns ip addr add 10.8.0.6/24 dev tun0
for device in lo wlp2s0 router0 tun0; do
    in_ns ip link set "$device" up
done
in_ns ip route add default dev tun0

port=$("$(dirname "$0")/free_port.sh")
doctor() { in_ns env HOME="$work/home" "$program" --doctor --port "$port" --data "$work/data" >"$work/out" 2>&1; }

doctor && fail "exit status 0 with a VPN holding the default route"
grep -q "^  FAIL  A VPN: A VPN holds the route to the internet (tun0)\.$" "$work/out" || fail "no line about the VPN"
grep -q "Some VPNs block the local network: pause it, or allow local network access in its settings" "$work/out" ||
    fail "no advice about the VPN"
grep -q "^  ok    The address shown: 192.168.1.20 (wlp2s0)" "$work/out" || fail "the Wi-Fi address is not the one checked"
grep -q "^  ok    The PC's own answer: The program answers at http://192.168.1.20:$port/" "$work/out" ||
    fail "the program did not reach itself at its address"

# Without the VPN's route the VPN line passes; the firewall of the machine running the test
# decides the rest.
in_ns ip route del default dev tun0
in_ns ip route add default via 192.168.1.1 dev wlp2s0
doctor
grep -q "^  ok    A VPN: No VPN holds the route to the internet\.$" "$work/out" || fail "the VPN line without a VPN"
echo "ok"
