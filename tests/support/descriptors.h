#pragma once

// The C runtime's file descriptors under their POSIX and their Windows names.

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

inline constexpr int STDOUT_DESCRIPTOR = 1;
inline constexpr int STDERR_DESCRIPTOR = 2;

inline bool descriptor_is_open(int fd)
{
#ifdef _WIN32
    return _get_osfhandle(fd) != -1;
#else
    return fcntl(fd, F_GETFD) != -1;
#endif
}

inline void close_descriptor(int fd)
{
#ifdef _WIN32
    _close(fd);
#else
    close(fd);
#endif
}

// Whether all `size` bytes were written.
inline bool write_descriptor(int fd, const char* bytes, unsigned size)
{
#ifdef _WIN32
    return _write(fd, bytes, size) == static_cast<int>(size);
#else
    return write(fd, bytes, size) == static_cast<ssize_t>(size);
#endif
}
