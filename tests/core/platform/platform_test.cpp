#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/transfer/cleanup.h"
#include "core/transfer/file_info.h"
#include "core/platform/platform.h"
#include "core/store/replace_file.h"
#include "core/transfer/transfer_files.h"
#include "core/platform/utf8_path.h"
#include "support/descriptors.h"
#include "support/symlinks.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

namespace {

// Runs in a child process: exits 0 when both streams end up open and writable.
[[noreturn]] void close_then_prepare(bool close_out, bool close_err)
{
    if (close_out)
        close_descriptor(STDOUT_DESCRIPTOR);
    if (close_err)
        close_descriptor(STDERR_DESCRIPTOR);
    platform::prepare_windowed_stdio();
    bool ok = descriptor_is_open(STDOUT_DESCRIPTOR) && descriptor_is_open(STDERR_DESCRIPTOR) &&
              write_descriptor(STDOUT_DESCRIPTOR, "x", 1) && write_descriptor(STDERR_DESCRIPTOR, "x", 1);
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

namespace {

using LongPathTest = TempFoldersTest;

}  // namespace

// Paths past the 260 characters that Windows long allowed: what the program does with files
// works there as anywhere, through the calls that take such paths.
TEST_F(LongPathTest, FilesOnPathsPast260CharactersWorkAsAnyOther)
{
    fs::path deep = temp;
    for (const char c : {'a', 'b', 'c'})
        deep /= std::string(100, c);
    fs::create_directories(deep);
    ASSERT_GT(deep.native().size(), 300u);

    write_file(temp / "dropped.txt", "from the PC");
    EXPECT_EQ(copy_file_into(temp / "dropped.txt", deep, deep / ".incoming"), "dropped.txt");
    write_file(folders.root() / "upload-1", "from the phone");
    EXPECT_EQ(save_upload_file({"photo é.jpg", folders.root() / "upload-1"}, deep), "photo é.jpg");
    replace_file(deep / "settings.json", "{}");

    std::vector<std::string> names;
    for (const FileInfo& info : list_file_infos(deep))
        names.push_back(info.name);
    std::sort(names.begin(), names.end());
    // The copy's staging folder is listed too: a folder is a row.
    EXPECT_EQ(names, (std::vector<std::string>{".incoming", "dropped.txt", "photo é.jpg", "settings.json"}));
    EXPECT_EQ(read_file(deep / path_from_utf8("photo é.jpg")), "from the phone");

    set_mtime(deep / "dropped.txt", 1000);
    cleanup_old_files(deep, Retention::ten_minutes);
    EXPECT_FALSE(fs::exists(deep / "dropped.txt"));
    EXPECT_TRUE(fs::exists(deep / "settings.json"));
}

#ifdef _WIN32
// Windows lets a program use such paths only when its manifest says it may.
TEST(WindowsManifest, TheProgramDeclaresItselfLongPathAware)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(found, nullptr) << "no manifest embedded";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(bytes, nullptr);
    const std::string manifest(bytes, SizeofResource(nullptr, found));
    EXPECT_NE(manifest.find("<ws2:longPathAware>true</ws2:longPathAware>"), std::string::npos) << manifest;
}
#endif

using RemoveTreeTest = TempFoldersTest;

// What a link inside a folder points to stays when the folder goes: a symbolic link to a
// folder and to a file here, a junction on Windows. Wine makes neither ("mklink /J" fails
// there), so under Wine only the walk of folders, read-only files among them, is checked.
TEST_F(RemoveTreeTest, AFolderGoesWholeAndWhatItsLinksPointToStays)
{
    const fs::path album = folders.received() / "album";
    fs::create_directories(album / "inner" / "deeper");
    write_file(album / "a.jpg", "a");
    write_file(album / "inner" / "deeper" / "b.jpg", "b");
    write_file(album / "inner" / "read-only.txt", "r");
    fs::permissions(album / "inner" / "read-only.txt", fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directories(temp / "outside");
    write_file(temp / "outside" / "keep.txt", "keep");
    const std::string no_links = make_symlink(temp / "outside", album / "inner" / "folder link");
    if (no_links.empty())
        make_symlink(temp / "outside" / "keep.txt", album / "file link");

    platform::remove_tree(album);
    EXPECT_FALSE(fs::exists(album));
    EXPECT_EQ(read_file(temp / "outside" / "keep.txt"), "keep");
    EXPECT_NO_THROW(platform::remove_tree(album)) << "nothing there is no failure";
    if (!no_links.empty())
        GTEST_SKIP() << "the links' part ran without links: " << no_links;
}
