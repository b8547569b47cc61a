#pragma once

#include <string>
#include <string_view>

#include "core/constants.h"

// The phone page's address at `host`: "http://<host>:<port>/phone".
std::string device_url(std::string_view host, unsigned short port = APP_PORT);

// The address in the QR code while only paired devices may connect: opening it lets the phone
// in with `token`, "http://<host>:<port>/pair/<token>".
std::string pairing_url(std::string_view host, unsigned short port, std::string_view token);

// The phone page's address at get_local_ip(), worked out anew on every call so that it
// follows the PC from one network to the next.
std::string device_url();
