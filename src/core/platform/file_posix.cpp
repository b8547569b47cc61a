#include "core/platform/file.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/platform/posix_calls.h"

namespace platform {
namespace fs = std::filesystem;

void File::release() noexcept
{
    if (handle_ != CLOSED)
        ::close(static_cast<int>(std::exchange(handle_, CLOSED)));
}

namespace {

// The descriptor of the existing file at `path`, opened with `flags`. Throws filesystem_error.
int open_existing_with(const fs::path& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd == -1)
        throw_errno("cannot open file", path);
    return fd;
}

}  // namespace

File File::open_read(const fs::path& path) { return File(open_existing_with(path, O_RDONLY | O_NONBLOCK), path); }

std::optional<File> File::create_new(const fs::path& path)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd != -1)
        return File(fd, path);
    if (errno == EEXIST)
        return std::nullopt;
    throw_errno("cannot create file", path);
}

File File::open_append(const fs::path& path) { return File(open_existing_with(path, O_WRONLY | O_APPEND), path); }

File File::open_write(const fs::path& path) { return File(open_existing_with(path, O_WRONLY), path); }

std::size_t File::read(void* buffer, std::size_t size)
{
    for (;;) {
        ssize_t n = ::read(static_cast<int>(handle_), buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw_errno("cannot read file", path_);
    }
}

std::size_t File::read_at(std::uint64_t offset, void* buffer, std::size_t size)
{
    for (;;) {
        ssize_t n = ::pread(static_cast<int>(handle_), buffer, size, static_cast<off_t>(offset));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw_errno("cannot read file", path_);
    }
}

void File::write(const void* buffer, std::size_t size)
{
    auto* bytes = static_cast<const char*>(buffer);
    while (size > 0) {
        ssize_t n = ::write(static_cast<int>(handle_), bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw_errno("cannot write file", path_);
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void File::flush_to_disk()
{
    while (::fsync(static_cast<int>(handle_)) != 0) {
        if (errno != EINTR)
            throw_errno("cannot flush file", path_);
    }
}

void File::start_write_back([[maybe_unused]] std::uint64_t offset, [[maybe_unused]] std::uint64_t length) noexcept
{
#ifdef __linux__
    // A hint only: a failure leaves all the work to the flush.
    ::sync_file_range(static_cast<int>(handle_), static_cast<off_t>(offset), static_cast<off_t>(length),
                      SYNC_FILE_RANGE_WRITE);
#endif
}

FileStat File::stat() const
{
    struct stat st {};
    if (::fstat(static_cast<int>(handle_), &st) != 0)
        throw_errno("cannot read file metadata", path_);
    return from_stat(st);
}

void File::close()
{
    if (handle_ == CLOSED)
        return;
    if (::close(static_cast<int>(std::exchange(handle_, CLOSED))) != 0 && errno != EINTR)
        throw_errno("cannot close file", path_);
}

}  // namespace platform
