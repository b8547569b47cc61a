#pragma once

#include <string>

// The phone page's address, "http://<get_local_ip()>:<APP_PORT>/phone", worked out anew on
// every call so that it follows the PC from one network to the next.
std::string device_url();
