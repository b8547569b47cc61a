#include "link/device_url.h"

#include "core/constants.h"
#include "link/local_address.h"

std::string device_url(std::string_view host, unsigned short port)
{
    return "http://" + std::string(host) + ":" + std::to_string(port) + "/phone";
}

std::string device_url() { return device_url(get_local_ip()); }

std::string pairing_url(std::string_view host, unsigned short port, std::string_view token)
{
    return "http://" + std::string(host) + ":" + std::to_string(port) + "/pair/" + std::string(token);
}
