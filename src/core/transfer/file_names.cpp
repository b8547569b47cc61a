#include "core/transfer/file_names.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "core/platform/utf8_path.h"

namespace {

// Leaves room for the "_n" that numbering adds, below the usual 255-byte limit.
constexpr std::size_t MAX_NAME_BYTES = 240;
constexpr std::size_t MAX_KEPT_SUFFIX = 16;

// U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069 reorder how a name reads.
bool is_direction_control(std::string_view sequence)
{
    if (sequence.size() != 3 || static_cast<unsigned char>(sequence[0]) != 0xE2)
        return false;
    const auto b1 = static_cast<unsigned char>(sequence[1]);
    const auto b2 = static_cast<unsigned char>(sequence[2]);
    return (b1 == 0x80 && (b2 == 0x8E || b2 == 0x8F || (b2 >= 0xAA && b2 <= 0xAE))) ||
           (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9);
}

bool refused_by_windows(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || std::string_view("<>:\"|?*/\\").find(c) != std::string_view::npos;
}

// The longest prefix of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

}  // namespace

std::string_view final_component(std::string_view name)
{
    if (auto separator = name.find_last_of("/\\"); separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        name.remove_prefix(2);
    return name;
}

std::string last_name_component(std::string_view filename)
{
    while (!filename.empty() && (filename.back() == '/' || filename.back() == '\\'))
        filename.remove_suffix(1);
    const std::string_view name = final_component(filename);
    if (name.empty() || name == "." || name == "..")
        return "unnamed";
    return portable_file_name(name);
}

bool is_device_name(std::string_view name)
{
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> NAMES = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::any_of(NAMES.begin(), NAMES.end(), [&](std::string_view device) { return iequals(base, device); }))
        return true;
    if (base.size() < 4 || !(iequals(base.substr(0, 3), "COM") || iequals(base.substr(0, 3), "LPT")))
        return false;
    const std::string_view number = base.substr(3);
    // Windows takes the superscript digits ¹ ² ³ as port numbers too.
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00B9" ||
           number == "\u00B2" || number == "\u00B3";
}

std::string portable_file_name(std::string_view name)
{
    std::string result;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = utf8_sequence_length(name, i);
        if (length == 0) {
            result += '_';
            ++i;
            continue;
        }
        const std::string_view sequence = name.substr(i, length);
        if (is_direction_control(sequence) || (length == 1 && refused_by_windows(sequence[0])))
            result += '_';
        else
            result += sequence;
        i += length;
    }
    const auto drop_trailing_dots_and_blanks = [&result] {
        while (!result.empty() && (result.back() == '.' || result.back() == ' '))
            result.pop_back();
    };
    drop_trailing_dots_and_blanks();
    if (is_device_name(result))
        result = "_" + result;
    if (result.size() > MAX_NAME_BYTES) {
        const auto dot = result.rfind('.');
        const bool keep_suffix = dot != std::string::npos && dot > 0 && result.size() - dot <= MAX_KEPT_SUFFIX;
        const std::string suffix = keep_suffix ? result.substr(dot) : std::string();
        const std::string_view stem = keep_suffix ? std::string_view(result).substr(0, dot) : std::string_view(result);
        result = std::string(utf8_prefix(stem, MAX_NAME_BYTES - suffix.size())) + suffix;
        // The cut may leave a dot or blank at the end.
        drop_trailing_dots_and_blanks();
    }
    if (result.empty())
        return "unnamed";
    return result;
}

ViewKind view_kind(std::string_view filename)
{
    const auto dot = filename.rfind('.');
    if (dot == std::string_view::npos)
        return ViewKind::none;
    const std::string extension = ascii_lowercase(filename.substr(dot + 1));
    // The kinds of picture that thumbnails are made of; the videos phones' browsers play.
    for (const char* picture : {"jpg", "jpeg", "png", "webp", "gif", "heic", "heif"}) {
        if (extension == picture)
            return ViewKind::picture;
    }
    for (const char* video : {"mp4", "m4v", "mov", "webm"}) {
        if (extension == video)
            return ViewKind::video;
    }
    return ViewKind::none;
}
