#include "support/free_port.h"

#include <random>
#include <stdexcept>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

unsigned short free_loopback_port()
{
    namespace net = boost::asio;
    net::io_context ioc;
    std::minstd_rand draw(std::random_device{}());
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = static_cast<unsigned short>(20000 + draw() % 12000);
        net::ip::tcp::acceptor probe(ioc);
        boost::system::error_code ec;
        probe.open(net::ip::tcp::v4(), ec);
        probe.set_option(net::socket_base::reuse_address(true), ec);
        probe.bind({net::ip::address_v4::any(), port}, ec);
        if (!ec)
            return port;
    }
    throw std::runtime_error("no free port below the system's own range");
}
