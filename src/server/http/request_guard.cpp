#include "server/http/request_guard.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/host_name.hpp>

#include "core/text.h"

namespace {

// The name part of a Host value: "[::1]:4862" gives "::1", "pc.local:4862" gives "pc.local".
// An IPv6 literal loses its zone ("[fe80::1%25eth0]" gives "fe80::1"): Windows parses only
// numeric zones, and the zone says nothing about which host is meant.
std::string_view host_name_part(std::string_view host)
{
    if (host.starts_with('[')) {
        const auto end = host.find(']');
        if (end == std::string_view::npos)
            return {};
        const auto literal = host.substr(1, end - 1);
        return literal.substr(0, literal.find('%'));
    }
    return host.substr(0, host.rfind(':'));
}

bool ends_with_dot_local(const std::string& name) { return name.size() > 6 && name.ends_with(".local"); }

}  // namespace

bool host_allowed(std::string_view host, std::string_view own_host_name)
{
    host = trim(host);
    if (host.empty())
        return true;
    std::string name = ascii_lowercase(host_name_part(host));
    if (name.ends_with('.'))
        name.pop_back();
    if (name.empty())
        return false;
    boost::system::error_code ec;
    boost::asio::ip::make_address(name, ec);
    if (!ec)
        return true;
    const std::string own = ascii_lowercase(own_host_name);
    return name == "localhost" || ends_with_dot_local(name) || (!own.empty() && (name == own || name == own + ".local"));
}

bool origin_allowed(std::string_view origin, std::string_view host)
{
    origin = trim(origin);
    if (origin.empty())
        return true;
    return iequals(origin, "http://" + std::string(trim(host)));
}

std::string own_host_name()
{
    boost::system::error_code ec;
    std::string name = boost::asio::ip::host_name(ec);
    return ec ? std::string() : name;
}
