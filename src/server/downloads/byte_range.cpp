#include "server/downloads/byte_range.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/text.h"

namespace {

std::optional<std::uint64_t> parse_number(std::string_view text)
{
    std::uint64_t value = 0;
    if (text.empty())
        return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

RangeDecision decide_range(std::string_view header, std::uint64_t size)
{
    header = trim(header);
    if (!header.starts_with("bytes="))
        return {};
    const std::string_view ranges = trim(header.substr(6));
    if (ranges.find(',') != std::string_view::npos)
        return {};
    const auto dash = ranges.find('-');
    if (dash == std::string_view::npos)
        return {};
    const std::string_view first_text = trim(ranges.substr(0, dash));
    const std::string_view last_text = trim(ranges.substr(dash + 1));

    if (first_text.empty()) {
        // "-n": the last n bytes.
        auto suffix = parse_number(last_text);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {RangeKind::unsatisfiable, {}};
        const std::uint64_t length = std::min(*suffix, size);
        return {RangeKind::partial, {size - length, length}};
    }
    auto first = parse_number(first_text);
    if (!first)
        return {};
    std::uint64_t last = size == 0 ? 0 : size - 1;
    if (!last_text.empty()) {
        auto given = parse_number(last_text);
        if (!given || *given < *first)
            return {};
        last = std::min(*given, last);
    }
    if (*first >= size)
        return {RangeKind::unsatisfiable, {}};
    return {RangeKind::partial, {*first, last - *first + 1}};
}
