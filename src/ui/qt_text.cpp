#include "ui/qt_text.h"

#include <string>

#include "core/platform/utf8_path.h"

namespace fs = std::filesystem;

#ifdef _WIN32

// Windows names are UTF-16 already, lone surrogates and all.
QString qt_path_text(const fs::path& path) { return QString::fromStdWString(path.native()); }

fs::path path_of_qt_text(const QString& text) { return fs::path(text.toStdWString()); }

#else

namespace {

constexpr char16_t ESCAPED_BYTE = 0xDC00;  // U+DC80 to U+DCFF: the bytes 0x80 to 0xFF

}  // namespace

QString qt_path_text(const fs::path& path)
{
    const std::string& bytes = path.native();
    if (is_valid_utf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t run = 0;  // where the well-formed bytes not yet added begin
    const auto add_run = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + run, static_cast<qsizetype>(end - run));
    };
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = utf8_sequence_length(bytes, at)) {
            at += length;
            continue;
        }
        add_run(at);
        text += QChar(static_cast<char16_t>(ESCAPED_BYTE + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    add_run(bytes.size());
    return text;
}

fs::path path_of_qt_text(const QString& text)
{
    const auto escaped = [](QChar c) { return c.unicode() >= ESCAPED_BYTE + 0x80 && c.unicode() <= ESCAPED_BYTE + 0xFF; };
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype run = 0;  // where the characters not yet added begin
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The second half of a pair may fall in that range too: it is part of a character.
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        if (!escaped(text[at]))
            continue;
        bytes += text.mid(run, at - run).toStdString();
        bytes += static_cast<char>(text[at].unicode() - ESCAPED_BYTE);
        run = at + 1;
    }
    bytes += text.mid(run).toStdString();
    return fs::path(std::move(bytes));
}

#endif
