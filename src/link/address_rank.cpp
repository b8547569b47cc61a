#include "link/address_rank.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "core/text.h"

namespace {

using platform::AdapterKind;

struct Block {
    std::uint32_t network;
    int prefix;
    bool contains(std::uint32_t ipv4) const
    {
        const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
        return (ipv4 & mask) == network;
    }
};

constexpr std::array PRIVATE_BLOCKS{Block{0x0A000000, 8}, Block{0xAC100000, 12}, Block{0xC0A80000, 16}};
// Carrier-grade NAT space, which Tailscale and other mesh VPNs hand out.
constexpr Block SHARED_BLOCK{0x64400000, 10};
// iPhone tethering, Android hotspot and Android Wi-Fi Direct.
constexpr std::array HOTSPOT_BLOCKS{Block{0xAC140A00, 24}, Block{0xC0A82B00, 24}, Block{0xC0A83100, 24}};
constexpr std::array UNUSABLE_BLOCKS{Block{0x00000000, 8}, Block{0x7F000000, 8}, Block{0xA9FE0000, 16}};

// How container, virtual machine and VPN adapters name themselves on Linux, macOS and Windows.
constexpr std::array<std::string_view, 18> VIRTUAL_NAME_STARTS{
    "docker", "br-", "veth", "virbr", "vethernet", "vboxnet", "vmnet", "tun", "tap",
    "wg", "utun", "zt", "tailscale", "lxcbr", "lxdbr", "podman", "cni", "flannel"};
constexpr std::array<std::string_view, 10> VIRTUAL_WORDS{
    "virtualbox", "vmware", "hyper-v", "virtual", "vethernet", "tap-windows", "wireguard", "tailscale",
    "zerotier", "vpn"};

bool in_any(std::uint32_t ipv4, const auto& blocks)
{
    return std::any_of(blocks.begin(), blocks.end(), [ipv4](const Block& block) { return block.contains(ipv4); });
}

enum class Group { physical_lan, other_private, public_address, virtual_adapter };

Group group_of(const LocalAddress& address)
{
    if (is_virtual_adapter(address))
        return Group::virtual_adapter;
    if (!in_any(address.ipv4, PRIVATE_BLOCKS))
        return Group::public_address;
    if (address.kind == AdapterKind::wifi || address.kind == AdapterKind::ethernet)
        return Group::physical_lan;
    return Group::other_private;
}

}  // namespace

bool is_virtual_adapter(const LocalAddress& address)
{
    const std::string name = ascii_lowercase(address.adapter);
    const std::string description = ascii_lowercase(address.description);
    for (std::string_view start : VIRTUAL_NAME_STARTS) {
        if (name.starts_with(start))
            return true;
    }
    for (std::string_view word : VIRTUAL_WORDS) {
        if (name.find(word) != std::string::npos || description.find(word) != std::string::npos)
            return true;
    }
    return address.kind == AdapterKind::tunnel || address.kind == AdapterKind::virtual_adapter ||
           SHARED_BLOCK.contains(address.ipv4);
}

const LocalAddress* address_at(const std::vector<LocalAddress>& addresses, std::string_view dotted)
{
    const auto found = std::find_if(addresses.begin(), addresses.end(),
                                    [&](const LocalAddress& address) { return dotted_address(address.ipv4) == dotted; });
    return found == addresses.end() ? nullptr : &*found;
}

std::string dotted_address(std::uint32_t ipv4)
{
    return std::to_string(ipv4 >> 24) + "." + std::to_string((ipv4 >> 16) & 0xFF) + "." +
           std::to_string((ipv4 >> 8) & 0xFF) + "." + std::to_string(ipv4 & 0xFF);
}

std::string address_label(const LocalAddress& address)
{
    const std::string text = dotted_address(address.ipv4);
    return address.adapter.empty() ? text : text + " (" + address.adapter + ")";
}

std::vector<LocalAddress> rank_addresses(std::vector<LocalAddress> addresses)
{
    std::erase_if(addresses, [](const LocalAddress& address) { return in_any(address.ipv4, UNUSABLE_BLOCKS); });
    const auto key = [](const LocalAddress& address) {
        return std::tuple(group_of(address), !address.default_route, !in_any(address.ipv4, HOTSPOT_BLOCKS));
    };
    std::stable_sort(addresses.begin(), addresses.end(),
                     [&key](const LocalAddress& a, const LocalAddress& b) { return key(a) < key(b); });
    return addresses;
}
