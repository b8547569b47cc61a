#pragma once

#include <string>
#include <string_view>

#include "core/constants.h"

// The phone page's address at `host`: "http://<host>:<port>/phone".
std::string device_url(std::string_view host, unsigned short port = APP_PORT);

// The phone page's address at get_local_ip(), worked out anew on every call so that it
// follows the PC from one network to the next.
std::string device_url();
