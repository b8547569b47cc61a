#pragma once

#include <string_view>

#include <QString>

// UTF-8 text from the libraries below the window, as Qt text.
inline QString qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
