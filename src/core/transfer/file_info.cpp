#include "core/transfer/file_info.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <system_error>

#include "core/platform/platform.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

FileInfo make_info(std::string name, const platform::FileStat& stat)
{
    return FileInfo{std::move(name), stat.size, file_size_label(stat.size), stat.mtime, false, 0};
}

// A folder as one row: its files, their size together, and the time of the newest (its own
// when it holds none).
FileInfo make_folder_info(std::string name, const fs::path& path, const platform::FileStat& stat)
{
    FileInfo info{std::move(name), 0, {}, stat.mtime, true, 0};
    const FolderTree tree = list_tree(path, MAX_TREE_DEPTH - 1);
    for (const TreeFile& file : tree.files) {
        info.size += file.stat.size;
        info.mtime = info.files == 0 ? file.stat.mtime : std::max(info.mtime, file.stat.mtime);
        ++info.files;
    }
    info.size_label = file_size_label(info.size);
    return info;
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
    return describe_files(target_dir, platform::list_folder(target_dir));
}

namespace {

// The regular files and folders among `entries` of `folder` with text for a name, each as
// `make(info, entry)` gives it, newest first; `info_of` reads the FileInfo back for the order.
template <typename Item, typename Make, typename InfoOf>
std::vector<Item> describe(const fs::path& folder, const std::vector<platform::FolderEntry>& entries, Make make,
                           InfoOf info_of)
{
    std::vector<Item> items;
    for (const auto& entry : entries) {
        const bool is_folder = entry.stat.folder && !entry.link;
        if (!entry.stat.regular && !is_folder)
            continue;
        // A name without text could be neither shown nor asked for; the cleanup still sees it.
        auto name = utf8_text_of(entry.name);
        if (!name)
            continue;
        if (!is_folder) {
            items.push_back(make(make_info(std::move(*name), entry.stat), entry));
            continue;
        }
        try {
            items.push_back(make(make_folder_info(std::move(*name), folder / entry.name, entry.stat), entry));
        } catch (const fs::filesystem_error&) {
            // Gone or unreadable meanwhile: not listed, as a vanished file is not.
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return info_of(a).mtime > info_of(b).mtime; });
    return items;
}

}  // namespace

std::vector<ListedFile> describe_listed_files(const fs::path& folder, const std::vector<platform::FolderEntry>& entries)
{
    return describe<ListedFile>(
        folder, entries,
        [&](FileInfo info, const platform::FolderEntry& entry) { return ListedFile{std::move(info), folder / entry.name}; },
        [](const ListedFile& file) -> const FileInfo& { return file.info; });
}

// The phone's listings need no paths: none are made for them.
std::vector<FileInfo> describe_files(const fs::path& folder, const std::vector<platform::FolderEntry>& entries)
{
    return describe<FileInfo>(
        folder, entries, [](FileInfo info, const platform::FolderEntry&) { return info; },
        [](const FileInfo& info) -> const FileInfo& { return info; });
}
