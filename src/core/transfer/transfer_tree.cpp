#include "core/transfer/transfer_tree.h"

#include <algorithm>

#include "core/platform/disk_flush.h"
#include "core/transfer/file_names.h"
#include "core/platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_SEGMENT_BYTES = 255;

bool read_tree(const fs::path& folder, const std::string& prefix, std::size_t levels, FolderTree& tree);

// Adds `entries`, what `folder` holds, below `prefix`, to `tree`; returns whether there was
// anything to add.
bool add_entries(const fs::path& folder, const std::vector<platform::FolderEntry>& entries,
                 const std::string& prefix, std::size_t levels, FolderTree& tree)
{
    bool any = false;
    for (const auto& entry : entries) {
        if (entry.link)
            continue;
        const auto name = utf8_text_of(entry.name);
        if (!name)
            continue;
        const std::string relative = prefix + *name;
        if (entry.stat.regular) {
            tree.files.push_back({relative, folder / entry.name, entry.stat});
            any = true;
        } else if (entry.stat.folder) {
            if (levels <= 1)
                ++tree.folders_too_deep;
            else if (!read_tree(folder / entry.name, relative + "/", levels - 1, tree))
                tree.empty_folders.push_back(relative);
            any = true;
        }
    }
    return any;
}

// The same for a folder below the top, read here; one that cannot be read counts as holding
// something, so that it is not shown as empty.
bool read_tree(const fs::path& folder, const std::string& prefix, std::size_t levels, FolderTree& tree)
{
    try {
        return add_entries(folder, platform::list_folder(folder), prefix, levels, tree);
    } catch (const fs::filesystem_error&) {
        return true;
    }
}

}  // namespace

FolderTree list_tree(const fs::path& folder, std::size_t levels)
{
    FolderTree tree;
    // The top folder must be readable: it is what was asked for.
    add_entries(folder, platform::list_folder(folder), "", levels, tree);
    std::sort(tree.files.begin(), tree.files.end(),
              [](const TreeFile& a, const TreeFile& b) { return a.relative < b.relative; });
    std::sort(tree.empty_folders.begin(), tree.empty_folders.end());
    return tree;
}

bool is_tree_segment(std::string_view segment)
{
    if (segment.empty() || segment == "." || segment == ".." || segment.size() > MAX_SEGMENT_BYTES)
        return false;
    if (!is_valid_utf8(segment) || segment.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos)
        return false;
    return !is_device_name(segment);
}

std::optional<fs::path> resolve_tree_path(const fs::path& root, std::span<const std::string> segments,
                                          bool want_folder)
{
    if (segments.empty() || segments.size() > MAX_TREE_DEPTH)
        return std::nullopt;
    fs::path path = root;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!is_tree_segment(segments[i]))
            return std::nullopt;
        path /= path_from_utf8(segments[i]);
        const auto found = platform::stat_link(path);
        if (!found || found->link)
            return std::nullopt;
        const bool last = i + 1 == segments.size();
        if (!(last && !want_folder ? found->stat.regular : found->stat.folder))
            return std::nullopt;
    }
    return path;
}

std::vector<std::string> portable_relative_path(std::string_view relative)
{
    std::vector<std::string> names;
    while (!relative.empty()) {
        const auto separator = relative.find_first_of("/\\");
        const std::string_view part = relative.substr(0, separator);
        relative.remove_prefix(separator == std::string_view::npos ? relative.size() : separator + 1);
        if (part.empty() || part == "." || part == "..")
            continue;
        names.push_back(portable_file_name(part));
    }
    return names;
}

fs::path make_tree_folders(const fs::path& root, std::span<const std::string> names)
{
    fs::create_directories(root);
    fs::path folder = root;
    for (const std::string& name : names) {
        const fs::path parent = folder;
        folder /= path_from_utf8(name);
        if (fs::create_directory(folder)) {
            disk_flush::flush_folder(parent);
            continue;
        }
        const auto found = platform::stat_link(folder);
        if (!found || found->link || !found->stat.folder)
            throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    }
    return folder;
}
