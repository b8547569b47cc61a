#!/bin/sh
# Lays out the adapters of a PC with a cable, Docker, a VPN and a public address in a private
# network namespace and checks how the program lists and ranks them. Every address exists
# only inside the namespace, and nothing is sent to any of them.
# Usage: adapters_in_namespace.sh <print_addresses program>
set -eu
program=$1
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: making a network namespace needs root"
    exit 77
fi
ns="tandrel-adapters-$$"
ip netns add "$ns" || { echo "SKIP: this machine cannot make a network namespace"; exit 77; }
trap 'ip netns delete "$ns"' EXIT
in_ns() { ip netns exec "$ns" "$@"; }

# The cable: one end of a veth pair named like a PC's Ethernet port, the default route on it.
in_ns ip link add enp3s0 type veth peer name router0
in_ns ip addr add 192.168.1.20/24 dev enp3s0
# Docker: its default bridge with a container's veth in it, and a user network's bridge.
in_ns ip link add docker0 type bridge
in_ns ip link add veth1a2b3c type veth peer name container0
in_ns ip link set veth1a2b3c master docker0
in_ns ip addr add 172.17.0.1/16 dev docker0
in_ns ip link add br-3f2a9c1d7e55 type bridge
in_ns ip addr add 172.18.0.1/16 dev br-3f2a9c1d7e55
# A VPN's tun device.
in_ns ip tuntap add dev tun0 mode tun
in_ns ip addr add 10.8.0.6/24 dev tun0
# A second port with a public address (documentation range) and a link-local one.
in_ns ip link add eth1 type veth peer name uplink0
in_ns ip addr add 198.51.100.7/24 dev eth1
in_ns ip addr add 169.254.3.4/16 dev eth1
# An adapter that is down does not count.
in_ns ip link add eth2 type veth peer name unplugged0
in_ns ip addr add 192.0.2.9/24 dev eth2
for device in lo enp3s0 router0 docker0 veth1a2b3c container0 br-3f2a9c1d7e55 tun0 eth1 uplink0; do
    in_ns ip link set "$device" up
done
in_ns ip route add default via 192.168.1.1 dev enp3s0

expected="192.168.1.20 (enp3s0) ethernet default-route
198.51.100.7 (eth1) ethernet
172.17.0.1 (docker0) ethernet
172.18.0.1 (br-3f2a9c1d7e55) ethernet
10.8.0.6 (tun0) tunnel"
listed=$(in_ns "$program")
if [ "$listed" != "$expected" ]; then
    printf 'FAIL: listed\n%s\nexpected\n%s\n' "$listed" "$expected"
    exit 1
fi
echo "ok"
