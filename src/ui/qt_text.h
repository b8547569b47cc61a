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

// A local path as Qt text, for every path: on POSIX, a byte that is not UTF-8 (a name copied
// from an old disk, "caf\xE9.jpg") stands as the lone surrogate U+DC80 + byte, which shows
// as a box and which path_of_qt_text turns back into that byte. Never throws.
QString qt_path_text(const std::filesystem::path& path);
// The exact inverse: the path whose qt_path_text is `text`.
std::filesystem::path path_of_qt_text(const QString& text);

// A phrase of the libraries below the window in the window's language: its template
// translated in `context`, then filled with its values in one pass, so that a value holding
// "%2" is never taken for a placeholder.
inline QString qt_phrase(const char* context, const Phrase& phrase)
{
    const QString pattern = QCoreApplication::translate(context, phrase.source.c_str());
    return qt_text(fill_placeholders(pattern.toStdString(), phrase.args));
}
