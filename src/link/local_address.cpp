#include "link/local_address.h"

#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace net = boost::asio;

namespace {

// A public DNS resolver: any address outside the local network picks the outward route.
const net::ip::udp::endpoint ROUTE_PROBE(net::ip::make_address_v4("8.8.8.8"), 80);

// The local address that a datagram to the internet would leave from, by asking the routing
// table (connecting a UDP socket sends nothing).
std::optional<std::uint32_t> default_route_address()
{
    try {
        net::io_context ioc;
        net::ip::udp::socket socket(ioc);
        socket.open(net::ip::udp::v4());
        socket.connect(ROUTE_PROBE);
        const auto address = socket.local_endpoint().address();
        if (address.is_v4() && !address.is_unspecified())
            return address.to_v4().to_uint();
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

std::vector<LocalAddress> local_addresses()
{
    try {
        const auto outward = default_route_address();
        std::vector<LocalAddress> addresses;
        for (auto& found : platform::adapter_addresses()) {
            addresses.push_back({found.ipv4, std::move(found.adapter), std::move(found.description), found.kind,
                                 outward == found.ipv4});
        }
        return rank_addresses(std::move(addresses));
    } catch (...) {
        return {};
    }
}

std::string get_local_ip()
{
    const auto addresses = local_addresses();
    return addresses.empty() ? "127.0.0.1" : dotted_address(addresses.front().ipv4);
}
