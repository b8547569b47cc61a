#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cookie that a paired device's browser keeps: its credential, "<id>.<secret>".
inline constexpr std::string_view DEVICE_COOKIE = "tandrel_device";

// The value of cookie `name` in a Cookie header ("a=1; b=2"), or nullopt when it has none.
std::optional<std::string_view> cookie_value(std::string_view cookie_header, std::string_view name);

// The Set-Cookie value that gives a browser `credential` for 400 days, out of reach of
// scripts and of requests that other sites start.
std::string device_cookie(std::string_view credential);
