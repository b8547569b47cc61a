#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/platform.h"

namespace {

bool is_open(int fd) { return fcntl(fd, F_GETFD) != -1; }

// Runs in a child process: exits 0 when both streams end up open and writable.
[[noreturn]] void close_then_prepare(bool close_out, bool close_err)
{
    if (close_out)
        close(STDOUT_FILENO);
    if (close_err)
        close(STDERR_FILENO);
    platform::prepare_windowed_stdio();
    bool ok = is_open(STDOUT_FILENO) && is_open(STDERR_FILENO) && write(STDOUT_FILENO, "x", 1) == 1 &&
              write(STDERR_FILENO, "x", 1) == 1;
    std::_Exit(ok ? 0 : 1);
}

}  // namespace

TEST(PrepareWindowedStdio, MissingStreamsGoToTheNullDevice)
{
    EXPECT_EXIT(close_then_prepare(true, true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(close_then_prepare(true, false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(close_then_prepare(false, true), ::testing::ExitedWithCode(0), "");
}

TEST(PrepareWindowedStdio, ExistingStreamsAreKept)
{
    // The child's stderr is what the death test reads; the text must still arrive.
    EXPECT_EXIT(
        {
            platform::prepare_windowed_stdio();
            std::fputs("still here", stderr);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "still here");
}
