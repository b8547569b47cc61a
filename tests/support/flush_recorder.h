#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/platform/disk_flush.h"

// Records the flushes to the disk while it lives, from any thread, each as a line that says
// what was flushed and whether `watched` was there at that moment:
// "file in incoming, before", "folder received, after".
class FlushRecorder {
public:
    explicit FlushRecorder(std::filesystem::path watched) : watched_(std::move(watched))
    {
        disk_flush::set_watcher([this](disk_flush::Step step, const std::filesystem::path& path) {
            std::error_code ignored;
            const char* when = std::filesystem::exists(watched_, ignored) ? ", after" : ", before";
            std::lock_guard lock(mutex_);
            if (step == disk_flush::Step::file)
                lines_.push_back("file in " + path.parent_path().filename().string() + when);
            else
                lines_.push_back("folder " + path.filename().string() + when);
        });
    }
    ~FlushRecorder() { disk_flush::set_watcher({}); }
    FlushRecorder(const FlushRecorder&) = delete;
    FlushRecorder& operator=(const FlushRecorder&) = delete;

    // What was recorded so far, and forgets it.
    std::vector<std::string> take()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::filesystem::path watched_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};
