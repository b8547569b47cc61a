#pragma once

// The PC's IPv4 addresses and the adapters that carry them, as the operating system reports them.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What kind of adapter the operating system says it is. Virtual adapters that pose as
// Ethernet (Docker, Hyper-V, VirtualBox) are reported as Ethernet: only their names tell.
enum class AdapterKind { ethernet, wifi, tunnel, virtual_adapter, other };

struct AdapterAddress {
    std::string adapter;      // the name the user knows it by: "wlp2s0" on Linux, "Wi-Fi" on Windows
    std::string description;  // the driver's description of the adapter where the system has one
    AdapterKind kind = AdapterKind::other;
    std::uint32_t ipv4 = 0;   // in host byte order: 192.168.1.20 is 0xC0A80114
};

// Every IPv4 address on an adapter that is up, loopback left out, in the order the system
// lists them. Empty when the system cannot tell. Never throws.
std::vector<AdapterAddress> adapter_addresses();

}  // namespace platform
