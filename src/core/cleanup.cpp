#include "core/cleanup.h"

#include <chrono>
#include <future>
#include <system_error>

#include "core/paths.h"
#include "core/platform.h"
#include "core/settings.h"

namespace fs = std::filesystem;

namespace {

double now_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Deletes the expired files among `entries` of `target_dir` and takes out of `entries`
// those that are gone.
void remove_expired(const fs::path& target_dir, std::vector<platform::FolderEntry>& entries,
                    std::string_view retention, double now)
{
    const auto limit = retention_seconds(retention);
    if (!limit)
        return;
    std::erase_if(entries, [&](const platform::FolderEntry& entry) {
        if (!entry.stat.regular || now - entry.stat.mtime <= static_cast<double>(*limit))
            return false;
        std::error_code error;
        fs::remove(target_dir / entry.name, error);
        // One held open stays listed, and the next pass tries again.
        return !error || error == std::errc::no_such_file_or_directory;
    });
}

std::string stored_retention() { return load_config().value("auto_cleanup", "10m"); }

std::vector<FileInfo> cleaned_listing(const fs::path& target_dir, std::string_view retention, double now)
{
    auto entries = platform::list_folder(target_dir);
    remove_expired(target_dir, entries, retention, now);
    return describe_files(entries);
}

}  // namespace

void cleanup_old_files(const fs::path& target_dir, std::string_view retention)
{
    cleanup_old_files(target_dir, retention, now_seconds());
}

void cleanup_old_files(const fs::path& target_dir, std::string_view retention, double now)
{
    if (!retention_seconds(retention))
        return;
    auto entries = platform::list_folder(target_dir);
    remove_expired(target_dir, entries, retention, now);
}

void cleanup_transfer_files()
{
    const std::string retention = stored_retention();
    cleanup_old_files(RECEIVE_DIR, retention);
    cleanup_old_files(SHARED_DIR, retention);
}

TransferListing cleanup_and_list_transfer_files()
{
    const std::string retention = stored_retention();
    const double now = now_seconds();
    // Both folders at once: with thousands of files, reading each file's metadata is most of
    // the time a listing takes.
    auto received = std::async(std::launch::async, cleaned_listing, RECEIVE_DIR, retention, now);
    auto shared = cleaned_listing(SHARED_DIR, retention, now);
    return {received.get(), std::move(shared)};
}
