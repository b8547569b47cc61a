#include "link/local_address.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace net = boost::asio;

namespace {
// A public DNS resolver: any address outside the local network picks the outward route.
const net::ip::udp::endpoint ROUTE_PROBE(net::ip::make_address_v4("8.8.8.8"), 80);
}  // namespace

std::string get_local_ip()
{
    try {
        net::io_context ioc;
        net::ip::udp::socket socket(ioc);
        socket.open(net::ip::udp::v4());
        socket.connect(ROUTE_PROBE);
        const auto address = socket.local_endpoint().address();
        if (address.is_v4() && !address.is_unspecified())
            return address.to_string();
    } catch (...) {
    }
    return "127.0.0.1";
}
