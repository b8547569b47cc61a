#include "core/platform/file.h"

#include <utility>

#include <windows.h>

#include "core/platform/windows_calls.h"

namespace platform {
namespace fs = std::filesystem;

void File::release() noexcept
{
    if (handle_ != CLOSED)
        CloseHandle(native(std::exchange(handle_, CLOSED)));
}

File File::open_read(const fs::path& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw_last_error("cannot open file", path);
    return File(reinterpret_cast<std::intptr_t>(h), path);
}

std::optional<File> File::create_new(const fs::path& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE)
        return File(reinterpret_cast<std::intptr_t>(h), path);
    DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::nullopt;
    throw_last_error("cannot create file", path, error);
}

namespace {

// The handle of the existing file at `path`, opened for `access` (others may read and delete
// it meanwhile). Throws filesystem_error.
std::intptr_t open_existing_for(const fs::path& path, DWORD access)
{
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw_last_error("cannot open file", path);
    return reinterpret_cast<std::intptr_t>(h);
}

}  // namespace

File File::open_append(const fs::path& path) { return File(open_existing_for(path, FILE_APPEND_DATA), path); }

File File::open_write(const fs::path& path) { return File(open_existing_for(path, GENERIC_WRITE), path); }

std::size_t File::read(void* buffer, std::size_t size)
{
    DWORD n = 0;
    DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(native(handle_), buffer, chunk, &n, nullptr))
        throw_last_error("cannot read file", path_);
    return n;
}

std::size_t File::read_at(std::uint64_t offset, void* buffer, std::size_t size)
{
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD n = 0;
    DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(native(handle_), buffer, chunk, &n, &at)) {
        DWORD error = GetLastError();
        if (error == ERROR_HANDLE_EOF)
            return 0;
        throw_last_error("cannot read file", path_, error);
    }
    return n;
}

void File::write(const void* buffer, std::size_t size)
{
    auto* bytes = static_cast<const char*>(buffer);
    while (size > 0) {
        DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD n = 0;
        if (!WriteFile(native(handle_), bytes, chunk, &n, nullptr))
            throw_last_error("cannot write file", path_);
        bytes += n;
        size -= n;
    }
}

void File::flush_to_disk()
{
    if (!FlushFileBuffers(native(handle_)))
        throw_last_error("cannot flush file", path_);
}

// Windows writes its cache back on its own; there is no call to hurry a range.
void File::start_write_back(std::uint64_t, std::uint64_t) noexcept {}

FileStat File::stat() const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(native(handle_), &info))
        throw_last_error("cannot read file metadata", path_);
    return from_info(info);
}

void File::close()
{
    if (handle_ == CLOSED)
        return;
    if (!CloseHandle(native(std::exchange(handle_, CLOSED))))
        throw_last_error("cannot close file", path_);
}

}  // namespace platform
