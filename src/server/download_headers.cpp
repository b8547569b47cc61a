#include "server/download_headers.h"

#include "server/header_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 53> TYPES = {{
    {"3gp", "video/3gpp"},       {"7z", "application/x-7z-compressed"},
    {"aac", "audio/aac"},        {"apk", "application/vnd.android.package-archive"},
    {"avi", "video/x-msvideo"},  {"avif", "image/avif"},
    {"bin", "application/octet-stream"},
    {"bmp", "image/bmp"},        {"css", "text/css"},
    {"csv", "text/csv"},         {"doc", "application/msword"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"epub", "application/epub+zip"},
    {"flac", "audio/flac"},      {"gif", "image/gif"},
    {"gz", "application/gzip"},  {"heic", "image/heic"},
    {"heif", "image/heif"},      {"htm", "text/html"},
    {"html", "text/html"},       {"ico", "image/vnd.microsoft.icon"},
    {"jpeg", "image/jpeg"},      {"jpg", "image/jpeg"},
    {"js", "text/javascript"},   {"json", "application/json"},
    {"m4a", "audio/mp4"},        {"m4v", "video/x-m4v"},
    {"md", "text/markdown"},     {"mkv", "video/x-matroska"},
    {"mov", "video/quicktime"},  {"mp3", "audio/mpeg"},
    {"mp4", "video/mp4"},        {"mpeg", "video/mpeg"},
    {"oga", "audio/ogg"},        {"ogg", "audio/ogg"},
    {"ogv", "video/ogg"},        {"opus", "audio/opus"},
    {"pdf", "application/pdf"},  {"png", "image/png"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"rar", "application/vnd.rar"},
    {"svg", "image/svg+xml"},    {"tar", "application/x-tar"},
    {"tif", "image/tiff"},       {"tiff", "image/tiff"},
    {"txt", "text/plain"},       {"wav", "audio/wav"},
    {"webm", "video/webm"},      {"webp", "image/webp"},
    {"xls", "application/vnd.ms-excel"},
    {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"zip", "application/zip"},
}};

bool plain_name_char(unsigned char c)
{
    return std::isalnum(c) || c == '_' || c == '.' || c == '-' || c == '~';
}

std::optional<std::uint64_t> parse_number(std::string_view text)
{
    std::uint64_t value = 0;
    if (text.empty())
        return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string_view content_type_for(std::string_view filename)
{
    const auto dot = filename.rfind('.');
    if (dot == std::string_view::npos)
        return "text/plain";
    std::string extension(filename.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = std::lower_bound(TYPES.begin(), TYPES.end(), extension,
                                     [](const auto& entry, const std::string& key) { return entry.first < key; });
    return it != TYPES.end() && it->first == extension ? it->second : "text/plain";
}

std::string percent_encode(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        if (plain_name_char(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 15];
        }
    }
    return encoded;
}

std::string attachment_disposition(std::string_view filename)
{
    if (!filename.empty() && std::all_of(filename.begin(), filename.end(),
                                         [](char c) { return plain_name_char(static_cast<unsigned char>(c)); }))
        return "attachment; filename=\"" + std::string(filename) + "\"";
    return "attachment; filename*=UTF-8''" + percent_encode(filename);
}

RangeDecision decide_range(std::string_view header, std::uint64_t size)
{
    header = trim_blanks(header);
    if (!header.starts_with("bytes="))
        return {};
    const std::string_view ranges = trim_blanks(header.substr(6));
    if (ranges.find(',') != std::string_view::npos)
        return {};
    const auto dash = ranges.find('-');
    if (dash == std::string_view::npos)
        return {};
    const std::string_view first_text = trim_blanks(ranges.substr(0, dash));
    const std::string_view last_text = trim_blanks(ranges.substr(dash + 1));

    if (first_text.empty()) {
        // "-n": the last n bytes.
        auto suffix = parse_number(last_text);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {RangeKind::unsatisfiable, {}};
        const std::uint64_t length = std::min(*suffix, size);
        return {RangeKind::partial, {size - length, length}};
    }
    auto first = parse_number(first_text);
    if (!first)
        return {};
    std::uint64_t last = size == 0 ? 0 : size - 1;
    if (!last_text.empty()) {
        auto given = parse_number(last_text);
        if (!given || *given < *first)
            return {};
        last = std::min(*given, last);
    }
    if (*first >= size)
        return {RangeKind::unsatisfiable, {}};
    return {RangeKind::partial, {*first, last - *first + 1}};
}
