#pragma once

#include <string>
#include <string_view>

// The phone page's address at `host`: "http://<host>:<APP_PORT>/phone".
std::string device_url(std::string_view host);

// The phone page's address at get_local_ip(), worked out anew on every call so that it
// follows the PC from one network to the next.
std::string device_url();
