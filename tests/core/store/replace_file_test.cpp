#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "core/store/replace_file.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

class ReplaceFileTest : public TempFoldersTest {};

// A rename refused `refusals` times with `error`, then done.
struct RefusingRename {
    int refusals;
    std::errc error;
    int* calls;
    void operator()(const fs::path& from, const fs::path& to) const
    {
        if (++*calls <= refusals)
            throw fs::filesystem_error("rename", from, to, std::make_error_code(error));
        fs::rename(from, to);
    }
};

TEST_F(ReplaceFileTest, ARenameRefusedWhileAnotherProgramHoldsTheFileIsTriedAgainForAWhile)
{
    const fs::path target = folders.config_file();
    write_file(target, "old");

    int calls = 0;
    replace_file(target, "new", RefusingRename{3, std::errc::permission_denied, &calls});
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(read_file(target), "new");

    // Held for good: the failure is reported after a bounded number of tries.
    const auto entries = entries_in(target.parent_path());
    calls = 0;
    EXPECT_THROW(replace_file(target, "newer", RefusingRename{1000, std::errc::device_or_resource_busy, &calls}),
                 fs::filesystem_error);
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(entries_in(target.parent_path()), entries);  // no temporary left

    // Any other failure is reported at once.
    calls = 0;
    EXPECT_THROW(replace_file(target, "newer", RefusingRename{1, std::errc::is_a_directory, &calls}),
                 fs::filesystem_error);
    EXPECT_EQ(calls, 1);
}

}  // namespace
