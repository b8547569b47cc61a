#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/address_rank.h"

using platform::AdapterKind;

namespace {

constexpr std::uint32_t ip(unsigned a, unsigned b, unsigned c, unsigned d) { return a << 24 | b << 16 | c << 8 | d; }

struct RankCase {
    const char* setting;
    std::vector<LocalAddress> found;  // as the system lists them
    std::vector<std::string> best_first;  // labels
};

std::vector<std::string> labels(const std::vector<LocalAddress>& addresses)
{
    std::vector<std::string> result;
    for (const auto& address : addresses)
        result.push_back(address_label(address));
    return result;
}

const std::vector<RankCase> RANK_CASES = {
    {"Windows laptop with Hyper-V, VirtualBox and a full-tunnel VPN holding the default route",
     {{ip(172, 29, 112, 1), "vEthernet (Default Switch)", "Hyper-V Virtual Ethernet Adapter", AdapterKind::ethernet},
      {ip(192, 168, 56, 1), "Ethernet 2", "VirtualBox Host-Only Ethernet Adapter", AdapterKind::ethernet},
      {ip(10, 8, 0, 6), "Ethernet 3", "TAP-Windows Adapter V9", AdapterKind::ethernet, true},
      {ip(192, 168, 1, 20), "Wi-Fi", "Intel(R) Wi-Fi 6 AX201 160MHz", AdapterKind::wifi},
      {ip(192, 168, 75, 1), "VMware Network Adapter VMnet8", "VMware Virtual Ethernet Adapter for VMnet8",
       AdapterKind::ethernet}},
     {"192.168.1.20 (Wi-Fi)", "10.8.0.6 (Ethernet 3)", "172.29.112.1 (vEthernet (Default Switch))",
      "192.168.56.1 (Ethernet 2)", "192.168.75.1 (VMware Network Adapter VMnet8)"}},
    {"Linux desktop with Docker and libvirt; the default route picks between cable and Wi-Fi",
     {{ip(172, 17, 0, 1), "docker0", "", AdapterKind::ethernet},
      {ip(172, 18, 0, 1), "br-3f2a9c1d7e55", "", AdapterKind::ethernet},
      {ip(192, 168, 0, 11), "wlp2s0", "", AdapterKind::wifi},
      {ip(192, 168, 122, 1), "virbr0", "", AdapterKind::ethernet},
      {ip(192, 168, 0, 10), "enp3s0", "", AdapterKind::ethernet, true}},
     {"192.168.0.10 (enp3s0)", "192.168.0.11 (wlp2s0)", "172.17.0.1 (docker0)", "172.18.0.1 (br-3f2a9c1d7e55)",
      "192.168.122.1 (virbr0)"}},
    {"WireGuard with the default route, Tailscale in carrier-grade NAT space and ZeroTier",
     {{ip(10, 66, 66, 2), "wg0", "", AdapterKind::tunnel, true},
      {ip(100, 101, 102, 103), "tailscale0", "", AdapterKind::other},
      {ip(100, 80, 1, 2), "mesh", "", AdapterKind::other},
      {ip(10, 147, 17, 5), "ztc3q6qkd4", "", AdapterKind::ethernet},
      {ip(192, 168, 1, 7), "wlan0", "", AdapterKind::wifi}},
     {"192.168.1.7 (wlan0)", "10.66.66.2 (wg0)", "100.101.102.103 (tailscale0)", "100.80.1.2 (mesh)",
      "10.147.17.5 (ztc3q6qkd4)"}},
    {"macOS on an iPhone hotspot with a VPN",
     {{ip(10, 0, 85, 2), "utun3", "", AdapterKind::tunnel},
      {ip(172, 20, 10, 3), "en0", "", AdapterKind::ethernet, true}},
     {"172.20.10.3 (en0)", "10.0.85.2 (utun3)"}},
    {"Other private adapters follow the physical ones, phone hotspot ranges first among them",
     {{ip(10, 0, 0, 3), "Bluetooth Network Connection", "Bluetooth Device (PAN)", AdapterKind::other},
      {ip(192, 168, 43, 120), "Local Area Connection* 2", "Android hotspot", AdapterKind::other},
      {ip(192, 168, 49, 1), "p2p-wlan0-0", "", AdapterKind::other},
      {ip(10, 20, 0, 9), "Ethernet", "Intel(R) Ethernet Connection I219-LM", AdapterKind::ethernet}},
     {"10.20.0.9 (Ethernet)", "192.168.43.120 (Local Area Connection* 2)", "192.168.49.1 (p2p-wlan0-0)",
      "10.0.0.3 (Bluetooth Network Connection)"}},
    {"A public address ranks after private ones and before virtual adapters",
     {{ip(172, 17, 0, 1), "docker0", "", AdapterKind::ethernet},
      {ip(130, 225, 1, 5), "eth0", "", AdapterKind::ethernet, true},
      {ip(192, 168, 8, 4), "wlan0", "", AdapterKind::wifi}},
     {"192.168.8.4 (wlan0)", "130.225.1.5 (eth0)", "172.17.0.1 (docker0)"}},
    {"Loopback, link-local and unspecified addresses are left out",
     {{ip(127, 0, 0, 1), "lo", "", AdapterKind::other},
      {ip(169, 254, 10, 20), "Ethernet 2", "", AdapterKind::ethernet},
      {ip(0, 0, 0, 0), "eth1", "", AdapterKind::ethernet}},
     {}},
};

TEST(AddressRank, PutsTheAddressAPhoneCanReachFirst)
{
    for (const auto& c : RANK_CASES)
        EXPECT_EQ(labels(rank_addresses(c.found)), c.best_first) << c.setting;
}

}  // namespace
