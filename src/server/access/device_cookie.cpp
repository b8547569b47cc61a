#include "server/access/device_cookie.h"

#include "core/text.h"

namespace {

// Browsers keep a cookie at most 400 days (RFC 6265bis).
constexpr long COOKIE_SECONDS = 400L * 24 * 60 * 60;

}  // namespace

std::optional<std::string_view> cookie_value(std::string_view cookie_header, std::string_view name)
{
    while (!cookie_header.empty()) {
        const auto end = cookie_header.find(';');
        const std::string_view pair = cookie_header.substr(0, end);
        cookie_header.remove_prefix(end == std::string_view::npos ? cookie_header.size() : end + 1);
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos && trim(pair.substr(0, equals)) == name)
            return trim(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::string device_cookie(std::string_view credential)
{
    std::string cookie(DEVICE_COOKIE);
    cookie += '=';
    cookie += credential;
    cookie += "; Max-Age=" + std::to_string(COOKIE_SECONDS) + "; Path=/; HttpOnly; SameSite=Strict";
    return cookie;
}
