#pragma once

#include <filesystem>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "core/language/phrase.h"

// UTF-8 text from the libraries below the window, as Qt text.
inline QString qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A local path as Qt text, whatever characters its name holds.
inline QString qt_path_text(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

// A phrase of the libraries below the window in the window's language: its template
// translated in `context`, then filled with its values in one pass, so that a value holding
// "%2" is never taken for a placeholder.
inline QString qt_phrase(const char* context, const Phrase& phrase)
{
    const QString pattern = QCoreApplication::translate(context, phrase.source.c_str());
    return qt_text(fill_placeholders(pattern.toStdString(), phrase.args));
}
