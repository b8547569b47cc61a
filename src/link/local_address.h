#pragma once

#include <string>

// The PC's IPv4 address on the network that leads outward, found by asking the routing table
// which local address a datagram to a public address would leave from (nothing is sent).
// "127.0.0.1" when there is no such network. Never throws.
std::string get_local_ip();
