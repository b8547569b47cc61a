#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"

// What both programs take on their command line.
struct AppOptions {
    unsigned short port = APP_PORT;
    // The data folder; empty for "Documents/Tandrel Free" in the user's home folder.
    std::filesystem::path data_root;
    // The program's own flags that were given (see parse_app_options).
    std::set<std::string, std::less<>> flags;
    bool help = false;
};

// Reads `--port N` (1 to 65535, digits only), `--data DIR`, `--help` and any of `flags` (such
// as "--no-transfer-log") from `args`, the arguments after the program's name. Throws
// std::invalid_argument with a message fit for the user on anything else.
AppOptions parse_app_options(const std::vector<std::string>& args, std::initializer_list<std::string_view> flags = {});

// The usage line of `program`, naming `flags` too.
std::string app_usage(std::string_view program, std::initializer_list<std::string_view> flags = {});
