#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>
#endif

// While it lives, files this process writes cannot grow past `bytes`: writes beyond fail as
// on a full disk (the signal that would end the process is ignored meanwhile). Only POSIX
// has such a limit; a test that needs one skips where `unavailable()` gives a reason.
class FileSizeLimit final {
public:
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

#ifdef _WIN32
    static constexpr std::string_view unavailable()
    {
        return "Windows has no file size limit to stand in for a full disk";
    }
    explicit FileSizeLimit(std::uint64_t) { throw std::logic_error(std::string(unavailable())); }
#else
    static constexpr std::string_view unavailable() { return {}; }

    explicit FileSizeLimit(std::uint64_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
#endif
};
