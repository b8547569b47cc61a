#include "ui/qt_text.h"

#include <string>

namespace fs = std::filesystem;

#ifdef _WIN32

// Windows names are UTF-16 already, lone surrogates and all.
QString qt_path_text(const fs::path& path) { return QString::fromStdWString(path.native()); }

fs::path path_of_qt_text(const QString& text) { return fs::path(text.toStdWString()); }

#else

namespace {

constexpr char16_t ESCAPED_BYTE = 0xDC00;  // U+DC80 to U+DCFF: the bytes 0x80 to 0xFF

// The length of the well-formed UTF-8 sequence at `at` (the shortest form, no surrogates, at
// most U+10FFFF), or 0.
std::size_t sequence_length(const std::string& bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

}  // namespace

QString qt_path_text(const fs::path& path)
{
    const std::string& bytes = path.native();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequence_length(bytes, at);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(ESCAPED_BYTE + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
        at += length;
    }
    return text;
}

fs::path path_of_qt_text(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        if (unit >= ESCAPED_BYTE + 0x80 && unit <= ESCAPED_BYTE + 0xFF) {
            bytes += static_cast<char>(unit - ESCAPED_BYTE);
            continue;
        }
        // A character, or a pair of surrogates that makes one.
        const bool pair = QChar::isHighSurrogate(unit) && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        bytes += text.mid(at, pair ? 2 : 1).toStdString();
        at += pair ? 1 : 0;
    }
    return fs::path(std::move(bytes));
}

#endif
