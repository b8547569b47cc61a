#pragma once

// A file opened with the system's own calls, which the standard library does not offer:
// exclusive create, reads at an offset, flushes to the disk and the native handle.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/platform/platform.h"

namespace platform {

// An open file, closed when destroyed.
class File final {
public:
    // Opens an existing file for reading, without waiting on special files such as pipes.
    // Throws filesystem_error.
    static File open_read(const std::filesystem::path& path);
    // Creates a new file for writing; returns nullopt when something already exists at `path`.
    // Throws filesystem_error on any other failure.
    static std::optional<File> create_new(const std::filesystem::path& path);
    // Opens an existing file for writing at its end. Throws filesystem_error.
    static File open_append(const std::filesystem::path& path);
    // Opens an existing file for writing from its start, keeping what it holds; such a handle
    // can also flush the file to the disk. Throws filesystem_error.
    static File open_write(const std::filesystem::path& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to `size` bytes; 0 means the end of the file. Throws filesystem_error.
    std::size_t read(void* buffer, std::size_t size);
    // Reads up to `size` bytes from `offset`, leaving the file position alone; 0 at the end.
    std::size_t read_at(std::uint64_t offset, void* buffer, std::size_t size);
    // Writes all `size` bytes or throws filesystem_error.
    void write(const void* buffer, std::size_t size);
    // Waits until everything written is on the disk, not only in the system's cache (fsync,
    // FlushFileBuffers). Throws filesystem_error.
    void flush_to_disk();
    // Starts writing `length` bytes from `offset` to the disk without waiting for them, so
    // that a later flush_to_disk has little left to do (Linux); nothing elsewhere. Never fails.
    void start_write_back(std::uint64_t offset, std::uint64_t length) noexcept;
    // Metadata of the open file. Throws filesystem_error.
    FileStat stat() const;
    // Closes the file, reporting a failed close (lost write-back) as filesystem_error.
    void close();

    const std::filesystem::path& path() const { return path_; }
    // The operating system's handle (a descriptor on POSIX, a HANDLE on Windows).
    std::intptr_t native_handle() const { return handle_; }

private:
    // The handle of no file: -1 as a descriptor, and the value of INVALID_HANDLE_VALUE on Windows.
    static constexpr std::intptr_t CLOSED = -1;

    File(std::intptr_t handle, std::filesystem::path path);
    // Closes the handle, if any, ignoring a failure.
    void release() noexcept;

    std::intptr_t handle_;
    std::filesystem::path path_;
};

}  // namespace platform
