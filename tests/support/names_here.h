#pragma once

#include <string>
#include <string_view>

#include "core/platform/utf8_path.h"

// Why no file here can be named `name`, or an empty text when one can. Windows names are
// UTF-16 text (so broken UTF-8 names nothing) without < > : " / \ | ? * or control characters.
inline std::string why_no_file_named(std::string_view name)
{
#ifdef _WIN32
    if (!is_valid_utf8(name))
        return "a Windows file name cannot hold broken UTF-8";
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
            return "a Windows file name cannot hold < > : \" / \\ | ? * or control characters";
    }
#else
    (void)name;
#endif
    return {};
}
