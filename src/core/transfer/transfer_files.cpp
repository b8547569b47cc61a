#include "core/transfer/transfer_files.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "core/platform/disk_flush.h"
#include "core/platform/file.h"
#include "core/transfer/file_names.h"
#include "core/transfer/incoming.h"
#include "core/platform/platform.h"
#include "core/platform/temporary_file.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t COPY_PIECE = 1 << 20;

// A folder removed while the program runs comes back before anything is stored in it.
void ensure_folder(const fs::path& folder)
{
    fs::create_directories(folder);
}

// Picking a free name and creating the file are one step: on a clash, take the next name.
std::pair<fs::path, platform::File> create_unique_file(const fs::path& folder, std::string_view filename)
{
    for (;;) {
        fs::path target = unique_target_path(folder, filename);
        if (auto file = platform::File::create_new(target))
            return {std::move(target), std::move(*file)};
    }
}

void copy_content(platform::File& from, platform::File& to)
{
    auto buffer = std::make_unique<char[]>(COPY_PIECE);
    while (std::size_t n = from.read(buffer.get(), COPY_PIECE))
        to.write(buffer.get(), n);
}

// Copies everything `source` holds into a new file in `folder`; removes it again on failure.
fs::path copy_into_new_file(platform::File& source, const fs::path& folder, std::string_view filename)
{
    auto created = create_unique_file(folder, filename);
    const fs::path& target = created.first;
    remove_on_failure(target, created.second, [&](platform::File& file) {
        copy_content(source, file);
        disk_flush::flush_file(file);
        file.close();
        platform::set_times_to_now(target);
        disk_flush::flush_folder(folder);
    });
    return target;
}

// The folders of one copy, each made once under a free name, so that source folders whose
// names reduce alike ("a?" and "a*" are both "a_"), or a folder and a file before it of that
// name, stay apart: the second is numbered, as a file would be.
class StagedFolders {
public:
    explicit StagedFolders(fs::path root) : root_(std::move(root)) {}

    // The folder made for the source folder whose names, from the top, are `names`.
    fs::path folder(std::span<const std::string> names)
    {
        fs::path folder = root_;
        std::string key;
        for (const std::string& name : names) {
            key += name;
            key += '/';
            auto made = made_.find(key);
            if (made == made_.end())
                made = made_.emplace(key, make_free_folder(folder, name)).first;
            folder = made->second;
        }
        return folder;
    }

private:
    static fs::path make_free_folder(const fs::path& parent, std::string_view name)
    {
        for (;;) {
            const fs::path folder = unique_target_path(parent, portable_file_name(name));
            if (fs::create_directory(folder)) {
                disk_flush::flush_folder(parent);
                return folder;
            }
        }
    }

    fs::path root_;
    std::map<std::string, fs::path> made_;  // by the source names, each followed by '/'
};

// The names of a tree entry's relative path ("Day 1/b.jpg"), as they are in the source: a
// backslash is part of a name there.
std::vector<std::string> tree_names(std::string_view relative)
{
    std::vector<std::string> names;
    while (!relative.empty()) {
        const auto separator = relative.find('/');
        if (separator != 0)
            names.emplace_back(relative.substr(0, separator));
        relative.remove_prefix(separator == std::string_view::npos ? relative.size() : separator + 1);
    }
    return names;
}

}  // namespace

bool exists_at(const fs::path& path)
{
    std::error_code ec;
    // A dangling link still occupies the name.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path unique_target_path(const fs::path& target_dir, std::string_view filename)
{
    return free_target_path(target_dir, filename, [](const fs::path& candidate) { return !exists_at(candidate); });
}

fs::path free_target_path(const fs::path& target_dir, std::string_view filename,
                          const std::function<bool(const fs::path&)>& is_free)
{
    const std::string name = last_name_component(filename);
    fs::path candidate = target_dir / path_from_utf8(name);
    if (is_free(candidate))
        return candidate;

    std::string stem = name;
    std::string suffix;
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot != 0 && dot != name.size() - 1) {
        stem = name.substr(0, dot);
        suffix = name.substr(dot);
    }
    for (unsigned long long n = 1;; ++n) {
        candidate = target_dir / path_from_utf8(stem + "_" + std::to_string(n) + suffix);
        if (is_free(candidate))
            return candidate;
    }
}

std::string copy_file_into(const fs::path& src, const fs::path& target_dir, const fs::path& staging_dir,
                           const platform::CopyProgress& progress)
{
    auto [staged, reserved] = create_incoming_file(staging_dir);
    reserved.close();
    try {
        platform::copy_file_content(src, staged, progress);
        platform::File copy = platform::File::open_write(staged);
        disk_flush::flush_file(copy);
        copy.close();
        return save_upload_file(UploadedFile{utf8_of(src.filename()), staged}, target_dir);
    } catch (...) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        throw;
    }
}

FolderCopy copy_folder_into(const fs::path& src, const fs::path& target_dir, const fs::path& staging_dir,
                            const platform::CopyProgress& progress)
{
    const FolderTree tree = list_tree(src, MAX_TREE_DEPTH - 1);
    const fs::path staged = create_incoming_folder(staging_dir);
    try {
        std::set<fs::path> filled;  // folders that got files, each flushed once at the end
        StagedFolders folders(staged);
        for (const std::string& relative : tree.empty_folders)
            folders.folder(tree_names(relative));
        std::uint64_t done = 0;
        for (const TreeFile& file : tree.files) {
            auto names = tree_names(file.relative);
            if (names.empty())
                continue;
            const std::string name = std::move(names.back());
            names.pop_back();
            const fs::path folder = folders.folder(names);
            auto [target, created] = create_unique_file(folder, portable_file_name(name));
            created.close();
            platform::copy_file_content(file.path, target,
                                        [&](std::uint64_t copied) { return !progress || progress(done + copied); });
            platform::File copy = platform::File::open_write(target);
            disk_flush::flush_file(copy);
            copy.close();
            platform::set_times_to_now(target);
            filled.insert(folder);
            done += file.stat.size;
        }
        for (const fs::path& folder : filled)
            disk_flush::flush_folder(folder);

        const std::string folder_name = utf8_of(src.filename().empty() ? src.parent_path().filename() : src.filename());
        ensure_folder(target_dir);
        for (;;) {
            const fs::path target = unique_target_path(target_dir, folder_name);
            auto moved = platform::move_no_replace(staged, target);
            // A hard link, this call's way where the file system lacks a no-replace rename,
            // cannot be made of a folder.
            if (moved == platform::MoveResult::unsupported && !exists_at(target)) {
                fs::rename(staged, target);
                moved = platform::MoveResult::moved;
            }
            if (moved == platform::MoveResult::moved) {
                disk_flush::flush_folder(target_dir);
                return FolderCopy{utf8_of(target.filename()), tree.files.size(), tree.folders_too_deep};
            }
        }
    } catch (...) {
        try {
            platform::remove_tree(staged);
        } catch (const fs::filesystem_error&) {
            // What is left goes at the next start.
        }
        throw;
    }
}

std::string save_upload_file(const UploadedFile& upload_file, const fs::path& target_dir)
{
    ensure_folder(target_dir);
    for (;;) {
        fs::path target = unique_target_path(target_dir, upload_file.filename);
        switch (platform::move_no_replace(upload_file.content, target)) {
        case platform::MoveResult::moved: {
            try {
                platform::set_times_to_now(target);
                disk_flush::flush_folder(target_dir);
            } catch (...) {
                // Without a fresh time the cleanup could delete it at once, and without its
                // name on the disk it may be gone after a crash: report, keep nothing.
                std::error_code ignored;
                fs::remove(target, ignored);
                throw;
            }
            return utf8_of(target.filename());
        }
        case platform::MoveResult::target_exists:
            continue;
        case platform::MoveResult::unsupported: {
            platform::File source = platform::File::open_read(upload_file.content);
            fs::path stored = copy_into_new_file(source, target_dir, upload_file.filename);
            source.close();
            std::error_code ignored;
            fs::remove(upload_file.content, ignored);
            return utf8_of(stored.filename());
        }
        }
    }
}
