#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/network_adapters.h"

// One of the PC's IPv4 addresses, with what a phone's chance of reaching it depends on.
struct LocalAddress {
    std::uint32_t ipv4 = 0;  // host byte order
    std::string adapter;
    std::string description;
    platform::AdapterKind kind = platform::AdapterKind::other;
    bool default_route = false;  // the address that traffic to the internet leaves from
};

// Whether the address is on a container, virtual machine, VPN or mesh network adapter, which
// a phone on the Wi-Fi cannot reach, by the adapter's kind, name or description.
bool is_virtual_adapter(const LocalAddress& address);

// The one of `addresses` at `dotted` ("192.168.1.20"); null when none is.
const LocalAddress* address_at(const std::vector<LocalAddress>& addresses, std::string_view dotted);

// "192.168.1.20".
std::string dotted_address(std::uint32_t ipv4);
// "192.168.1.20 (Wi-Fi)": how the chooser lists it.
std::string address_label(const LocalAddress& address);

// The addresses a phone can use, the likeliest first: physical Wi-Fi and Ethernet on a
// private range, then other private addresses, then public ones, and last virtual adapters
// (containers, virtual machines, VPNs and mesh networks), which a phone on the Wi-Fi cannot
// reach. Within each group the address with the default route leads, then phone hotspot
// ranges; otherwise the given order stays. Loopback and link-local addresses are left out.
std::vector<LocalAddress> rank_addresses(std::vector<LocalAddress> addresses);
