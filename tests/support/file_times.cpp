#include "support/file_times.h"

#include <cmath>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// FILETIME counts 100 ns ticks since 1601-01-01.
constexpr double EPOCH_DIFFERENCE_SECONDS = 11644473600.0;

FILETIME file_time_of(double seconds)
{
    ULARGE_INTEGER ticks;
    ticks.QuadPart = static_cast<unsigned long long>(std::llround((seconds + EPOCH_DIFFERENCE_SECONDS) * 1e7));
    return FILETIME{ticks.LowPart, ticks.HighPart};
}

double seconds_of(FILETIME time)
{
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return static_cast<double>(ticks.QuadPart) / 1e7 - EPOCH_DIFFERENCE_SECONDS;
}

HANDLE open_attributes(const fs::path& path, DWORD access)
{
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string());
    return file;
}

}  // namespace

void set_mtime(const fs::path& path, double seconds)
{
    HANDLE file = open_attributes(path, FILE_WRITE_ATTRIBUTES);
    const FILETIME time = file_time_of(seconds);
    const BOOL ok = SetFileTime(file, nullptr, &time, &time);
    CloseHandle(file);
    if (!ok)
        throw std::runtime_error("cannot set times of " + path.string());
}

double access_time(const fs::path& path)
{
    HANDLE file = open_attributes(path, FILE_READ_ATTRIBUTES);
    FILETIME accessed{};
    const BOOL ok = GetFileTime(file, nullptr, &accessed, nullptr);
    CloseHandle(file);
    if (!ok)
        throw std::runtime_error("cannot read times of " + path.string());
    return seconds_of(accessed);
}

#else

void set_mtime(const fs::path& path, double seconds)
{
    timespec times[2];
    times[0].tv_sec = static_cast<time_t>(std::floor(seconds));
    times[0].tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    times[1] = times[0];
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set times of " + path.string());
}

double access_time(const fs::path& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        throw std::runtime_error("cannot read times of " + path.string());
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

#endif
