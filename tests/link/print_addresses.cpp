// Prints the PC's addresses as the connection panel would rank them, one a line:
// "<label> <kind>[ default-route]". Used by the network namespace test.
#include <iostream>

#include "link/local_address.h"

namespace {

const char* kind_name(platform::AdapterKind kind)
{
    switch (kind) {
    case platform::AdapterKind::ethernet:
        return "ethernet";
    case platform::AdapterKind::wifi:
        return "wifi";
    case platform::AdapterKind::tunnel:
        return "tunnel";
    case platform::AdapterKind::virtual_adapter:
        return "virtual";
    case platform::AdapterKind::other:
        break;
    }
    return "other";
}

}  // namespace

int main()
{
    for (const LocalAddress& address : local_addresses())
        std::cout << address_label(address) << " " << kind_name(address.kind)
                  << (address.default_route ? " default-route" : "") << "\n";
}
