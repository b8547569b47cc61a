#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/platform.h"

// One file or folder of a transfer folder, from one reading of its metadata.
struct FileInfo {
    std::string name;        // last component of its path, UTF-8
    std::uintmax_t size = 0; // bytes; a folder's files' together
    std::string size_label;  // file_size_label(size)
    double mtime = 0;        // seconds since the Unix epoch, with fraction; a folder's newest file's
    bool folder = false;
    std::size_t files = 0;   // a folder's files, at any depth

    bool operator==(const FileInfo&) const = default;
};

// A file as a listing found it: what it is, and the path it was found at, which is what any
// action on it must use (its name may not lead back to it once reduced or shortened).
struct ListedFile {
    FileInfo info;
    std::filesystem::path path;

    bool operator==(const ListedFile&) const = default;
};

// "0 B", "1023 B", "1.0 KB", … "1024.0 TB": one decimal past bytes, ties to the even digit.
std::string file_size_label(std::uintmax_t size);
// The same with other `units` for B, KB, MB, GB and TB, and another decimal separator:
// "1,5 Mo".
std::string file_size_text(std::uintmax_t size, std::span<const std::string_view, 5> units,
                           std::string_view decimal_separator);

// A modification time as local "%Y-%m-%d %H:%M", as people see it in lists.
std::string local_time_label(double mtime);
// The same by another strftime `pattern`, such as a language's "%d.%m.%Y %H:%M".
std::string local_time_text(double mtime, const std::string& pattern);

// The FileInfo of the file at `path`, symbolic links followed. Throws filesystem_error when
// nothing is there or its metadata cannot be read.
FileInfo file_info(const std::filesystem::path& path);

// Every regular file directly in `target_dir` (symbolic links followed) and every folder
// there (not a link; see list_tree), newest first; equal times keep the folder's listing
// order. A file that vanishes while the folder is listed is left out, and so is one whose
// name has no UTF-8 text (see utf8_text_of). Throws filesystem_error when the folder cannot
// be listed.
std::vector<FileInfo> list_file_infos(const std::filesystem::path& target_dir);

// The regular files and folders among `entries`, listed from `folder`, ordered as
// list_file_infos orders them.
std::vector<FileInfo> describe_files(const std::filesystem::path& folder,
                                     const std::vector<platform::FolderEntry>& entries);

// The same, each with its path in `folder`, the folder that `entries` were listed from.
std::vector<ListedFile> describe_listed_files(const std::filesystem::path& folder,
                                              const std::vector<platform::FolderEntry>& entries);
