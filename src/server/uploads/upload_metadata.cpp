#include "server/uploads/upload_metadata.h"

#include "core/text.h"

namespace {

int base64_digit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::optional<std::string> decode_base64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=')
            return std::nullopt;  // "x=y=" and the like
        unsigned bits = 0;
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            const int digit = base64_digit(text[i + k]);
            if (digit < 0)
                return std::nullopt;
            bits = bits << 6 | static_cast<unsigned>(digit);
        }
        bits <<= 6 * padding;
        bytes += static_cast<char>(bits >> 16 & 0xFF);
        if (padding < 2)
            bytes += static_cast<char>(bits >> 8 & 0xFF);
        if (padding < 1)
            bytes += static_cast<char>(bits & 0xFF);
    }
    return bytes;
}

std::optional<std::map<std::string, std::string>> parse_upload_metadata(std::string_view header)
{
    std::map<std::string, std::string> values;
    header = trim(header);
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string_view pair = trim(header.substr(0, comma));
        header.remove_prefix(comma == std::string_view::npos ? header.size() : comma + 1);

        const auto space = pair.find(' ');
        const std::string_view key = pair.substr(0, space);
        if (key.empty() || key.find_first_of(" ,\t") != std::string_view::npos)
            return std::nullopt;
        std::string value;
        if (space != std::string_view::npos) {
            auto decoded = decode_base64(trim(pair.substr(space + 1)));
            if (!decoded)
                return std::nullopt;
            value = std::move(*decoded);
        }
        if (!values.emplace(key, std::move(value)).second)
            return std::nullopt;
    }
    return values;
}
