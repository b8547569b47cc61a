#pragma once

#include <string>
#include <string_view>

// Product constants, fixed when the program is built.
inline constexpr unsigned short APP_PORT = 4862;
inline constexpr std::string_view APP_NAME = "Tandrel";
inline constexpr std::string_view APP_DISPLAY_NAME = "Tandrel Free";
inline constexpr std::string_view APP_VERSION = "1.0.0";

// Addresses on the maker's web server; its host is chosen when the program is configured.
extern const std::string APPS_URL;
extern const std::string UPDATE_JSON_URL;
extern const std::string UPDATE_PAGE_URL;
