#include "server/downloads/content_disposition.h"

#include <algorithm>

namespace {

bool plain_name_char(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           c == '-' || c == '~';
}

}  // namespace

std::string percent_encode(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        if (plain_name_char(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 15];
        }
    }
    return encoded;
}

std::string attachment_disposition(std::string_view filename)
{
    if (!filename.empty() && std::all_of(filename.begin(), filename.end(),
                                         [](char c) { return plain_name_char(static_cast<unsigned char>(c)); }))
        return "attachment; filename=\"" + std::string(filename) + "\"";
    return "attachment; filename*=UTF-8''" + percent_encode(filename);
}
