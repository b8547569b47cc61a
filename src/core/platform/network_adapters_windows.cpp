#include "core/platform/network_adapters.h"

#include <vector>

#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

namespace platform {
namespace {

std::string utf8_of(const wchar_t* text)
{
    if (text == nullptr || *text == L'\0')
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.resize(static_cast<std::size_t>(size - 1));
    return converted;
}

AdapterKind kind_of(const IP_ADAPTER_ADDRESSES& adapter)
{
    if (adapter.TunnelType != TUNNEL_TYPE_NONE)
        return AdapterKind::tunnel;
    switch (adapter.IfType) {
    case IF_TYPE_IEEE80211:
        return AdapterKind::wifi;
    case IF_TYPE_ETHERNET_CSMACD:
        return AdapterKind::ethernet;
    case IF_TYPE_TUNNEL:
    case IF_TYPE_PPP:
        return AdapterKind::tunnel;
    case IF_TYPE_PROP_VIRTUAL:
        return AdapterKind::virtual_adapter;
    default:
        return AdapterKind::other;
    }
}

}  // namespace

std::vector<AdapterAddress> adapter_addresses()
{
    constexpr ULONG FLAGS = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    // The list can grow between the call that sizes the buffer and the one that fills it.
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(AF_INET, FLAGS, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        return {};

    std::vector<AdapterAddress> found;
    for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter != nullptr;
         adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK)
            continue;
        for (auto* unicast = adapter->FirstUnicastAddress; unicast != nullptr; unicast = unicast->Next) {
            const sockaddr* address = unicast->Address.lpSockaddr;
            if (address == nullptr || address->sa_family != AF_INET)
                continue;
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
            found.push_back({utf8_of(adapter->FriendlyName), utf8_of(adapter->Description), kind_of(*adapter),
                             ntohl(ipv4->sin_addr.s_addr)});
        }
    }
    return found;
}

}  // namespace platform
