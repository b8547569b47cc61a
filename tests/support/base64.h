#pragma once

#include <string>
#include <string_view>

// Standard base64 with padding (RFC 4648), as clients encode upload metadata.
inline std::string base64_encode(std::string_view bytes)
{
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned bits = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            bits |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            bits |= static_cast<unsigned char>(bytes[i + 2]);
        text += DIGITS[bits >> 18 & 63];
        text += DIGITS[bits >> 12 & 63];
        text += i + 1 < bytes.size() ? DIGITS[bits >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? DIGITS[bits & 63] : '=';
    }
    return text;
}
