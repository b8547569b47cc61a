#pragma once

#include <string>
#include <vector>

#include "link/address_rank.h"

// The PC's usable IPv4 addresses as they are now, best first (see rank_addresses). Never throws.
std::vector<LocalAddress> local_addresses();

// The best of them in dotted form, or "127.0.0.1" when there is none. Never throws.
std::string get_local_ip();
