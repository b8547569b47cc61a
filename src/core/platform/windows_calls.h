#pragma once

// What Windows calls give, as the platform layer reports it: for its Windows sources only.

#include <cstdint>
#include <filesystem>
#include <system_error>

#include <windows.h>

#include "core/platform/platform.h"

namespace platform {

// Throws filesystem_error for `path`, with `error` as a system error code.
[[noreturn]] inline void throw_last_error(const char* what, const std::filesystem::path& path,
                                          DWORD error = GetLastError())
{
    throw std::filesystem::filesystem_error(what, path,
                                            std::error_code(static_cast<int>(error), std::system_category()));
}

inline HANDLE native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

inline double seconds_of(const FILETIME& t)
{
    // FILETIME counts 100 ns ticks since 1601-01-01.
    ULARGE_INTEGER ticks;
    ticks.LowPart = t.dwLowDateTime;
    ticks.HighPart = t.dwHighDateTime;
    constexpr unsigned long long EPOCH_DIFFERENCE = 116444736000000000ULL;
    return (static_cast<double>(ticks.QuadPart) - static_cast<double>(EPOCH_DIFFERENCE)) / 1e7;
}

inline FileStat from_info(const BY_HANDLE_FILE_INFORMATION& info)
{
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return FileStat{!folder, folder,
                    (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
                    seconds_of(info.ftLastWriteTime),
                    (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace platform
