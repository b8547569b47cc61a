#pragma once

#include <filesystem>
#include <string_view>

#include <QString>

// UTF-8 text from the libraries below the window, as Qt text.
inline QString qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A local path as Qt text, whatever characters its name holds.
inline QString qt_path_text(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
