#include "core/platform/disk_flush.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace disk_flush {

namespace {

// Large enough that the system writes whole extents, small enough that little waits at the end.
constexpr std::uint64_t WRITE_BEHIND_PIECE = 8 << 20;

std::atomic<bool> enabled = true;
// Behind a lock, as a test sets it while the server's threads run; next to a flush, the lock
// costs nothing.
std::mutex watcher_mutex;
Watcher watcher;

void tell_watcher(Step step, const std::filesystem::path& path)
{
    Watcher current;
    {
        std::lock_guard lock(watcher_mutex);
        current = watcher;
    }
    if (current)
        current(step, path);
}

}  // namespace

void flush_file(platform::File& file)
{
    tell_watcher(Step::file, file.path());
    if (enabled)
        file.flush_to_disk();
}

void flush_folder(const std::filesystem::path& folder)
{
    tell_watcher(Step::folder, folder);
    if (enabled)
        platform::flush_folder_to_disk(folder);
}

void set_enabled(bool on) { enabled = on; }

void set_watcher(Watcher w)
{
    std::lock_guard lock(watcher_mutex);
    watcher = std::move(w);
}

void WriteBehind::wrote(platform::File& file, std::uint64_t written) noexcept
{
    if (!enabled || written < started_ + WRITE_BEHIND_PIECE)
        return;
    file.start_write_back(started_, written - started_);
    started_ = written;
}

}  // namespace disk_flush
