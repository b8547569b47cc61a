// libFuzzer target for version parsing: any text parses, and comparison is a strict order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "update/version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const std::size_t half = size / 2;
    const std::string_view a = text.substr(0, half), b = text.substr(half);
    (void)parse_version(text);
    if (is_newer_version(a, a))
        __builtin_trap();
    if (is_newer_version(a, b) && is_newer_version(b, a))
        __builtin_trap();
    return 0;
}
