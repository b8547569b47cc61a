#pragma once

// Before the program says that a file is saved, its bytes and its name are on the disk: a
// phone user who saw "sent" may delete the file on the phone, and a power cut or a crash of
// the system must not then lose it. The bytes are flushed before the file takes its name,
// and the folder after.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/platform/file.h"
#include "core/platform/platform.h"

namespace disk_flush {

enum class Step { file, folder };

// Sees each flush before it happens; tests record the order of the steps through it.
using Watcher = std::function<void(Step step, const std::filesystem::path& path)>;

// Waits until the bytes of `file`, written in full, are on the disk. Throws filesystem_error.
void flush_file(platform::File& file);

// Waits until a name just made in `folder` (a rename or a new file) is on the disk. Throws
// filesystem_error.
void flush_folder(const std::filesystem::path& folder);

// Process-wide: off only to measure what the flushes cost, set before any file is written; a
// watcher only in tests.
void set_enabled(bool enabled);
void set_watcher(Watcher watcher);

// Starts the disk's write-back behind a file written from start to end in pieces, a few
// megabytes at a time, so that the flush at the end has little left to do.
class WriteBehind {
public:
    // `written`: where the file's end is when writing starts.
    explicit WriteBehind(std::uint64_t written = 0) : started_(written) {}

    // Says that `file` now ends at `written`.
    void wrote(platform::File& file, std::uint64_t written) noexcept;

private:
    std::uint64_t started_;
};

}  // namespace disk_flush
