#include "core/app_options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/platform/utf8_path.h"

namespace {

unsigned short parse_port(const std::string& text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no sign and no space, and anything left over ("12abc") is refused.
    if (text.empty() || error != std::errc() || stop != end || value < 1 || value > 65535)
        throw std::invalid_argument("--port needs a port number from 1 to 65535, not \"" + text + "\"");
    return static_cast<unsigned short>(value);
}

}  // namespace

AppOptions parse_app_options(const std::vector<std::string>& args, std::initializer_list<std::string_view> flags)
{
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool has_value = i + 1 < args.size();
        if (arg == "--port") {
            if (!has_value)
                throw std::invalid_argument("--port needs a port number from 1 to 65535");
            options.port = parse_port(args[++i]);
        } else if (arg == "--data") {
            if (!has_value || args[i + 1].empty())
                throw std::invalid_argument("--data needs a folder");
            options.data_root = std::filesystem::absolute(path_from_utf8(args[++i]));
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            options.flags.insert(arg);
        } else {
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        }
    }
    return options;
}

std::string app_usage(std::string_view program, std::initializer_list<std::string_view> flags)
{
    std::string usage = "Usage: " + std::string(program) + " [--port N] [--data DIR]";
    for (const auto flag : flags)
        usage += " [" + std::string(flag) + "]";
    return usage;
}
