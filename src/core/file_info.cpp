#include "core/file_info.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <system_error>

#include "core/platform.h"
#include "core/utf8_path.h"

namespace fs = std::filesystem;

namespace {

FileInfo make_info(std::string name, const platform::FileStat& stat)
{
    return FileInfo{std::move(name), stat.size, file_size_label(stat.size), stat.mtime};
}

}  // namespace

std::string file_size_label(std::uintmax_t size)
{
    static constexpr std::array<std::string_view, 5> UNITS = {"B", "KB", "MB", "GB", "TB"};
    return file_size_text(size, UNITS, ".");
}

std::string file_size_text(std::uintmax_t size, std::span<const std::string_view, 5> units,
                           std::string_view decimal_separator)
{
    double value = static_cast<double>(size);
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    if (unit == 0)
        return std::to_string(size) + " " + std::string(units[0]);

    // to_chars rounds the exact binary value, an exact tie going to the even digit.
    std::array<char, 64> digits{};
    auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 1);
    std::string number(digits.data(), result.ptr);
    number.replace(number.size() - 2, 1, decimal_separator);
    return number + " " + std::string(units[unit]);
}

std::string local_time_label(double mtime) { return local_time_text(mtime, "%Y-%m-%d %H:%M"); }

std::string local_time_text(double mtime, const std::string& pattern)
{
    const std::tm local = platform::local_time(static_cast<std::time_t>(mtime));
    char text[64];
    // 0 for a pattern whose result does not fit, or is empty.
    const std::size_t length = std::strftime(text, sizeof text, pattern.c_str(), &local);
    return std::string(text, length);
}

FileInfo file_info(const fs::path& path)
{
    auto stat = platform::stat_path(path);
    if (!stat)
        throw fs::filesystem_error("file not found", path, std::make_error_code(std::errc::no_such_file_or_directory));
    return make_info(utf8_of(path.filename()), *stat);
}

std::vector<FileInfo> list_file_infos(const fs::path& target_dir)
{
    // A file gone already (the other side's cleanup or delete) is simply not listed.
    return describe_files(platform::list_folder(target_dir));
}

namespace {

// The regular files among `entries` with text for a name, each as `make(name, entry)` gives
// it, newest first; `info_of` reads the FileInfo back for the order.
template <typename Item, typename Make, typename InfoOf>
std::vector<Item> describe(const std::vector<platform::FolderEntry>& entries, Make make, InfoOf info_of)
{
    std::vector<Item> items;
    for (const auto& entry : entries) {
        if (!entry.stat.regular)
            continue;
        // A name without text could be neither shown nor asked for; the cleanup still sees it.
        if (auto name = utf8_text_of(entry.name))
            items.push_back(make(std::move(*name), entry));
    }
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return info_of(a).mtime > info_of(b).mtime; });
    return items;
}

}  // namespace

std::vector<ListedFile> describe_listed_files(const fs::path& folder, const std::vector<platform::FolderEntry>& entries)
{
    return describe<ListedFile>(
        entries,
        [&](std::string name, const platform::FolderEntry& entry) {
            return ListedFile{make_info(std::move(name), entry.stat), folder / entry.name};
        },
        [](const ListedFile& file) -> const FileInfo& { return file.info; });
}

// The phone's listings need no paths: none are made for them.
std::vector<FileInfo> describe_files(const std::vector<platform::FolderEntry>& entries)
{
    return describe<FileInfo>(
        entries,
        [](std::string name, const platform::FolderEntry& entry) { return make_info(std::move(name), entry.stat); },
        [](const FileInfo& info) -> const FileInfo& { return info; });
}
