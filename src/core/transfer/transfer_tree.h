#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/platform.h"

// Folders inside the transfer folders. A shared or received folder may hold folders, and they
// files and more folders, down to MAX_TREE_DEPTH names below the transfer folder. Inside them
// nothing goes through a symbolic link, and only regular files count.

// The most names a path below a transfer folder has, the file's own included.
inline constexpr std::size_t MAX_TREE_DEPTH = 8;

// A regular file found below a folder.
struct TreeFile {
    std::string relative;  // its names below the folder, joined by '/', UTF-8
    std::filesystem::path path;
    platform::FileStat stat;
};

// What a folder holds at any depth, each by its path relative to the folder, sorted.
struct FolderTree {
    std::vector<TreeFile> files;
    std::vector<std::string> empty_folders;  // folders that hold nothing at any depth
    std::size_t folders_too_deep = 0;        // folders left out for their depth
};

// Reads the tree below `folder`, at most `levels` names deep: links, special files, names
// without UTF-8 text and whatever lies deeper are left out. Throws filesystem_error when
// `folder` cannot be listed; a folder below it that cannot be listed is left out.
FolderTree list_tree(const std::filesystem::path& folder, std::size_t levels);

// Whether `segment` (one decoded path segment) may name a folder or a file below a transfer
// folder: valid UTF-8 of at most 255 bytes, no separator, NUL, colon or drive, not empty,
// "." or "..", and no Windows device name.
bool is_tree_segment(std::string_view segment);

// The path below `root` that `segments` name, when every segment is a tree segment, there are
// at most MAX_TREE_DEPTH of them, every one but the last is a folder and none of them is a
// symbolic link, and the last is a regular file (`want_folder` false) or a folder (true).
// Else nullopt. Throws filesystem_error when metadata cannot be read.
std::optional<std::filesystem::path> resolve_tree_path(const std::filesystem::path& root,
                                                       std::span<const std::string> segments, bool want_folder);

// `relative` (names separated by '/' or '\', as a browser sends a picked folder's files) as
// portable names (portable_file_name), the empty, "." and ".." parts left out: none when
// nothing is left, and as many as there are, also past MAX_TREE_DEPTH.
std::vector<std::string> portable_relative_path(std::string_view relative);

// Makes the folders `names` below `root` that are missing, each inside the one before, with
// their names flushed to the disk, and returns the last. Throws filesystem_error when one
// that is there is a link or no folder.
std::filesystem::path make_tree_folders(const std::filesystem::path& root, std::span<const std::string> names);
