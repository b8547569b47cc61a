#include "update/version.h"

#include <limits>

#include "core/text.h"

namespace {

std::uint64_t leading_number(std::string_view piece)
{
    constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            break;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        value = value > (MAX - digit) / 10 ? MAX : value * 10 + digit;
    }
    return value;
}

}  // namespace

VersionTriple parse_version(std::string_view version)
{
    std::string_view rest = trim(version);
    while (!rest.empty() && (rest.front() == 'v' || rest.front() == 'V'))
        rest.remove_prefix(1);

    VersionTriple triple{0, 0, 0};
    for (std::size_t i = 0; i < triple.size(); ++i) {
        const auto dot = rest.find('.');
        triple[i] = leading_number(rest.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    return triple;
}

bool is_newer_version(std::string_view latest, std::string_view current)
{
    return parse_version(latest) > parse_version(current);
}
