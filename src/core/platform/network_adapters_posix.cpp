#include "core/platform/network_adapters.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

#ifdef __linux__
// Linux describes each adapter under /sys/class/net/<name>. ARPHRD_* values from <linux/if_arp.h>.
AdapterKind kind_of(const std::string& name, unsigned flags)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path("/sys/class/net") / name;
    std::error_code ignored;
    if (fs::exists(folder / "wireless", ignored) || fs::exists(folder / "phy80211", ignored))
        return AdapterKind::wifi;
    if (fs::exists(folder / "tun_flags", ignored) || (flags & IFF_POINTOPOINT) != 0)
        return AdapterKind::tunnel;
    int type = -1;
    std::ifstream(folder / "type") >> type;
    constexpr int ARPHRD_ETHER_TYPE = 1, ARPHRD_NONE_TYPE = 0xFFFE;
    constexpr int ARPHRD_TUNNEL_TYPE = 768, ARPHRD_SIT_TYPE = 776, ARPHRD_IPGRE_TYPE = 778;
    switch (type) {
    case ARPHRD_ETHER_TYPE:
        return AdapterKind::ethernet;
    case ARPHRD_NONE_TYPE:  // WireGuard and other layer-3 tunnels
    case ARPHRD_TUNNEL_TYPE:
    case ARPHRD_SIT_TYPE:
    case ARPHRD_IPGRE_TYPE:
        return AdapterKind::tunnel;
    default:
        return AdapterKind::other;
    }
}
#else
AdapterKind kind_of(const std::string&, unsigned flags)
{
    return (flags & IFF_POINTOPOINT) != 0 ? AdapterKind::tunnel : AdapterKind::ethernet;
}
#endif

}  // namespace

std::vector<AdapterAddress> adapter_addresses()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    std::vector<AdapterAddress> found;
    try {
        for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
            if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
                continue;
            if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0)
                continue;
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            const std::string name = entry->ifa_name;
            found.push_back({name, "", kind_of(name, entry->ifa_flags), ntohl(address->sin_addr.s_addr)});
        }
    } catch (...) {
        // Out of memory while listing: what was found so far is still true.
    }
    return found;
}

}  // namespace platform
