#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names travel as UTF-8 text; these convert without the Windows code page getting in.

inline std::filesystem::path path_from_utf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
