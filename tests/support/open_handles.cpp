#include "support/open_handles.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <iterator>
#endif

std::size_t open_handles()
{
#ifdef _WIN32
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return count;
#else
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
#endif
}
