#pragma once

// What POSIX calls give, as the platform layer reports it: for its POSIX sources only.

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "core/platform/platform.h"

namespace platform {

// Throws filesystem_error for `path`, with `error` as a generic error code.
[[noreturn]] inline void throw_errno(const char* what, const std::filesystem::path& path, int error = errno)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

inline double seconds_of(const struct timespec& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

inline FileStat from_stat(const struct stat& st)
{
    return FileStat{S_ISREG(st.st_mode), S_ISDIR(st.st_mode), static_cast<std::uintmax_t>(st.st_size),
                    seconds_of(st.st_mtim), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace platform
