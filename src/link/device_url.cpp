#include "link/device_url.h"

#include "core/constants.h"
#include "link/local_address.h"

std::string device_url() { return "http://" + get_local_ip() + ":" + std::to_string(APP_PORT) + "/phone"; }
