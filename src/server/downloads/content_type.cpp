#include "server/downloads/content_type.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/text.h"

namespace {

using TypeEntry = std::pair<std::string_view, std::string_view>;

// Sorted by extension, for a binary search; the compiler checks the order and counts them.
constexpr auto TYPES = std::to_array<TypeEntry>({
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
});
// Strictly increasing, so that no entry hides another from the search.
static_assert(std::ranges::adjacent_find(TYPES, std::ranges::greater_equal{}, &TypeEntry::first) == TYPES.end(),
              "TYPES must be sorted by extension, each extension once");

}  // namespace

std::string_view content_type_for(std::string_view filename)
{
    const auto dot = filename.rfind('.');
    if (dot == std::string_view::npos)
        return "text/plain";
    const std::string extension = ascii_lowercase(filename.substr(dot + 1));
    const auto it = std::lower_bound(TYPES.begin(), TYPES.end(), extension,
                                     [](const auto& entry, const std::string& key) { return entry.first < key; });
    return it != TYPES.end() && it->first == extension ? it->second : "text/plain";
}
