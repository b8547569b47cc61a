#include "core/transfer/cleanup.h"

#include <future>
#include <system_error>

#include "core/clock.h"
#include "core/platform/platform.h"
#include "core/store/settings.h"
#include "core/pictures/thumbnail_cache.h"

namespace fs = std::filesystem;

namespace {

bool expired(double mtime, long long limit, double now) { return now - mtime > static_cast<double>(limit); }

// Removes the file or empty folder at `path`; whether it is gone.
bool remove_entry(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
    // One held open stays, and the next pass tries again.
    return !error || error == std::errc::no_such_file_or_directory;
}

// What one pass removes by: the age limit, the time it is now, and whom to tell of each file.
struct Sweep {
    long long limit;
    double now;
    const FileRemoved& removed;
};

void remove_expired(const fs::path& target_dir, std::vector<platform::FolderEntry>& entries, const Sweep& sweep);

// Deletes the expired files below the folder `entry` of `parent`, then the folders that this
// leaves empty, and the folder itself when it is left empty, or was empty and is expired
// itself. Whether it is gone.
bool remove_expired_folder(const fs::path& parent, const platform::FolderEntry& entry, const Sweep& sweep)
{
    const fs::path folder = parent / entry.name;
    std::vector<platform::FolderEntry> entries;
    try {
        entries = platform::list_folder(folder);
    } catch (const fs::filesystem_error&) {
        return false;
    }
    const std::size_t before = entries.size();
    remove_expired(folder, entries, sweep);
    if (!entries.empty() || (before == 0 && !expired(entry.stat.mtime, sweep.limit, sweep.now)))
        return false;
    return remove_entry(folder);
}

// Deletes the expired files and folders among `entries` of `target_dir` and takes out of
// `entries` those that are gone. A folder's files go one by one, as they expire; a link to a
// folder is never followed.
void remove_expired(const fs::path& target_dir, std::vector<platform::FolderEntry>& entries, const Sweep& sweep)
{
    std::erase_if(entries, [&](const platform::FolderEntry& entry) {
        if (entry.stat.folder && !entry.link)
            return remove_expired_folder(target_dir, entry, sweep);
        if (!entry.stat.regular || !expired(entry.stat.mtime, sweep.limit, sweep.now))
            return false;
        const fs::path path = target_dir / entry.name;
        if (!remove_entry(path))
            return false;
        if (sweep.removed)
            sweep.removed(path);
        return true;
    });
}

// A file the cleanup removed takes its thumbnail with it.
FileRemoved forget_thumbnail(const DataFolders& folders, const fs::path& target_dir, std::string_view root_name)
{
    return [cache = ThumbnailCache(folders.thumbnails()), target_dir, root_name](const fs::path& removed) {
        const std::u8string relative = removed.lexically_relative(target_dir).generic_u8string();
        cache.forget(root_name, std::string(relative.begin(), relative.end()));
    };
}

std::vector<platform::FolderEntry> cleaned_entries(const fs::path& target_dir, Retention retention, double now,
                                                   const FileRemoved& removed)
{
    auto entries = platform::list_folder(target_dir);
    if (const auto limit = retention_period(retention).seconds)
        remove_expired(target_dir, entries, Sweep{*limit, now, removed});
    return entries;
}

struct CleanedFolders {
    std::vector<platform::FolderEntry> received;
    std::vector<platform::FolderEntry> shared;
};

CleanedFolders cleanup_and_read_transfer_folders(const DataFolders& folders)
{
    const Retention retention = configured_retention(load_config(folders));
    const double now = now_seconds();
    // Both folders at once: with thousands of files, reading each file's metadata is most of
    // the time a listing takes.
    auto received = std::async(std::launch::async, [&] {
        return cleaned_entries(folders.received(), retention, now, forget_thumbnail(folders, folders.received(), "received"));
    });
    auto shared = cleaned_entries(folders.shared(), retention, now, forget_thumbnail(folders, folders.shared(), "shared"));
    return {received.get(), std::move(shared)};
}

}  // namespace

void cleanup_old_files(const fs::path& target_dir, Retention retention, double now, const FileRemoved& removed)
{
    const auto limit = retention_period(retention).seconds;
    if (!limit)
        return;
    auto entries = platform::list_folder(target_dir);
    remove_expired(target_dir, entries, Sweep{*limit, now, removed});
}

void cleanup_old_files(const fs::path& target_dir, Retention retention, const FileRemoved& removed)
{
    cleanup_old_files(target_dir, retention, now_seconds(), removed);
}

void cleanup_transfer_files(const DataFolders& folders)
{
    const Retention retention = configured_retention(load_config(folders));
    cleanup_old_files(folders.received(), retention, forget_thumbnail(folders, folders.received(), "received"));
    cleanup_old_files(folders.shared(), retention, forget_thumbnail(folders, folders.shared(), "shared"));
}

TransferListing cleanup_and_list_transfer_files(const DataFolders& folders)
{
    const CleanedFolders read = cleanup_and_read_transfer_folders(folders);
    return {describe_files(folders.received(), read.received), describe_files(folders.shared(), read.shared)};
}

ListedTransferFiles cleanup_and_list_transfer_paths(const DataFolders& folders)
{
    const CleanedFolders read = cleanup_and_read_transfer_folders(folders);
    return {describe_listed_files(folders.received(), read.received),
            describe_listed_files(folders.shared(), read.shared)};
}
