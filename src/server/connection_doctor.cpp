#include "server/connection_doctor.h"

#include <algorithm>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include "link/local_address.h"
#include "server/phone_link_service.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;

bool answers_at(const std::string& address, unsigned short port, std::chrono::milliseconds wait)
{
    boost::system::error_code ec;
    const auto ip = net::ip::make_address_v4(address, ec);
    if (ec)
        return false;
    net::io_context loop;
    tcp::socket socket(loop);
    net::streambuf reply;
    const std::string request =
        "GET / HTTP/1.1\r\nHost: " + address + ":" + std::to_string(port) + "\r\nConnection: close\r\n\r\n";
    bool answered = false;
    socket.async_connect({ip, port}, [&](boost::system::error_code error) {
        if (error)
            return;
        net::async_write(socket, net::buffer(request), [&](boost::system::error_code error, std::size_t) {
            if (error)
                return;
            net::async_read_until(socket, reply, "\r\n", [&](boost::system::error_code error, std::size_t) {
                if (error)
                    return;
                const std::string line(net::buffers_begin(reply.data()), net::buffers_end(reply.data()));
                answered = line.starts_with("HTTP/1.");
            });
        });
    });
    loop.run_for(wait);
    return answered;
}

bool a_phone_came(const std::vector<std::string>& visitors, const std::vector<LocalAddress>& own_addresses)
{
    return std::any_of(visitors.begin(), visitors.end(), [&](const std::string& visitor) {
        if (visitor.starts_with("127."))
            return false;
        return std::none_of(own_addresses.begin(), own_addresses.end(),
                            [&](const LocalAddress& own) { return dotted_address(own.ipv4) == visitor; });
    });
}

ConnectionFacts gather_connection_facts(PhoneLinkService& service, ListenState listening, std::string chosen,
                                        bool phones_had_time, const FirewallSources& sources)
{
    ConnectionFacts facts;
#ifdef _WIN32
    facts.system = ConnectionFacts::System::windows;
#endif
    facts.addresses = local_addresses();
    if (chosen.empty() && !facts.addresses.empty())
        chosen = dotted_address(facts.addresses.front().ipv4);
    facts.chosen = chosen;
    facts.port = service.port();
    switch (listening) {
    case ListenState::serving:
        facts.listening = ConnectionFacts::Port::serving;
        break;
    case ListenState::port_in_use:
        facts.listening = ConnectionFacts::Port::taken;
        break;
    case ListenState::cannot_listen:
        facts.listening = ConnectionFacts::Port::refused;
        break;
    }

    const LocalAddress* shown = address_at(facts.addresses, chosen);
    if (facts.system == ConnectionFacts::System::windows) {
        facts.windows_firewall = platform::ask_windows_firewall(facts.port);
    } else {
        if (shown)
            facts.firewalld = platform::ask_firewalld(shown->adapter, facts.port, sources.firewalld_bus);
        facts.ufw_enabled = platform::ufw_enabled(sources.ufw_config);
    }
    if (shown && listening == ListenState::serving)
        facts.answers_at_chosen = answers_at(chosen, facts.port);
    facts.phone_seen = a_phone_came(service.access().visitors(), facts.addresses);
    facts.phones_had_time = phones_had_time;
    return facts;
}
