#include <gtest/gtest.h>

#include "core/transfer/cleanup.h"
#include "core/store/settings.h"
#include "support/symlinks.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

using CleanupTest = TempFoldersTest;

TEST_F(CleanupTest, DeletesOnlyFilesStrictlyOlderThanTheLimit)
{
    const double base = 1700000000;  // whole seconds, so ages are exact
    write_file(folders.received() / "equal.txt", "a");
    write_file(folders.received() / "older.txt", "b");
    write_file(folders.received() / "future.txt", "c");
    set_mtime(folders.received() / "equal.txt", base);
    set_mtime(folders.received() / "older.txt", base - 0.01);
    set_mtime(folders.received() / "future.txt", base + 5000);

    cleanup_old_files(folders.received(), Retention::ten_minutes, base + 600);

    EXPECT_TRUE(fs::exists(folders.received() / "equal.txt"));
    EXPECT_FALSE(fs::exists(folders.received() / "older.txt"));
    EXPECT_TRUE(fs::exists(folders.received() / "future.txt"));
}

TEST_F(CleanupTest, FolderFilesGoAsTheyExpireAndAFolderGoesWithItsNewestFile)
{
    const double base = 1700000000;
    const fs::path album = folders.received() / "album";
    fs::create_directories(album / "day 1" / "morning");
    write_file(album / "old.jpg", "o");
    write_file(album / "new.jpg", "n");
    write_file(album / "day 1" / "morning" / "old.jpg", "o");
    fs::create_directory(folders.received() / "fresh empty");
    fs::create_directory(folders.received() / "old empty");
    set_mtime(album / "old.jpg", base - 700);
    set_mtime(album / "new.jpg", base - 100);
    set_mtime(album / "day 1" / "morning" / "old.jpg", base - 700);
    set_mtime(folders.received() / "fresh empty", base - 100);
    set_mtime(folders.received() / "old empty", base - 700);

    cleanup_old_files(folders.received(), Retention::ten_minutes, base);

    EXPECT_FALSE(fs::exists(album / "old.jpg"));
    EXPECT_TRUE(fs::exists(album / "new.jpg"));
    // Emptied by the cleanup: gone, with the folder above that it leaves empty.
    EXPECT_FALSE(fs::exists(album / "day 1"));
    EXPECT_TRUE(fs::exists(folders.received() / "fresh empty"));
    EXPECT_FALSE(fs::exists(folders.received() / "old empty"));

    cleanup_old_files(folders.received(), Retention::ten_minutes, base + 600);
    EXPECT_FALSE(fs::exists(album));
    EXPECT_FALSE(fs::exists(folders.received() / "fresh empty"));
}

TEST_F(CleanupTest, SymbolicLinkIsJudgedByItsTarget)
{
    const fs::path outside = temp / "outside";
    fs::create_directory(outside);
    write_file(outside / "old.txt", "old");
    write_file(outside / "new.txt", "new");
    set_mtime(outside / "old.txt", 1000);
    if (const std::string why_not = make_symlink(outside / "old.txt", folders.shared() / "to-old"); !why_not.empty())
        GTEST_SKIP() << why_not;
    make_symlink(outside / "new.txt", folders.shared() / "to-new");
    make_symlink(outside, folders.shared() / "to-folder");

    cleanup_old_files(folders.shared(), Retention::ten_minutes);

    EXPECT_FALSE(fs::exists(fs::symlink_status(folders.shared() / "to-old")));
    EXPECT_TRUE(fs::exists(folders.shared() / "to-new"));
    EXPECT_TRUE(fs::exists(folders.shared() / "to-folder"));
    // The link goes, never the file it points to.
    EXPECT_TRUE(fs::exists(outside / "old.txt"));
}

TEST_F(CleanupTest, NeverDoesNotEvenListTheFolder)
{
    const fs::path missing = temp / "missing";
    EXPECT_NO_THROW(cleanup_old_files(missing, Retention::never));
    EXPECT_THROW(cleanup_old_files(missing, Retention::ten_minutes), fs::filesystem_error);
}

TEST_F(CleanupTest, TransferCleanupAppliesTheStoredKeyToBothFolders)
{
    const double now = now_seconds();
    for (const auto& folder : {folders.received(), folders.shared()}) {
        write_file(folder / "hour-old.bin", "h");
        write_file(folder / "day-old.bin", "d");
        set_mtime(folder / "hour-old.bin", now - 3000);
        set_mtime(folder / "day-old.bin", now - 4000);
    }
    save_config(folders, Settings{{"auto_cleanup", "1h"}});

    cleanup_transfer_files(folders);

    for (const auto& folder : {folders.received(), folders.shared()}) {
        EXPECT_TRUE(fs::exists(folder / "hour-old.bin"));
        EXPECT_FALSE(fs::exists(folder / "day-old.bin"));
    }

    save_config(folders, Settings{{"auto_cleanup", "10m"}});
    cleanup_transfer_files(folders);
    EXPECT_FALSE(fs::exists(folders.received() / "hour-old.bin"));
    EXPECT_FALSE(fs::exists(folders.shared() / "hour-old.bin"));
}

TEST_F(CleanupTest, TransferCleanupCreatesMissingSettingsWithDefaults)
{
    write_file(folders.shared() / "old.txt", "x");
    set_mtime(folders.shared() / "old.txt", now_seconds() - 601);
    cleanup_transfer_files(folders);
    EXPECT_TRUE(fs::exists(folders.config_file()));
    EXPECT_FALSE(fs::exists(folders.shared() / "old.txt"));
}

TEST_F(CleanupTest, CleanupAndListingLeaveOutWhatTheCleanupDeleted)
{
    const double now = now_seconds();
    for (const auto& folder : {folders.received(), folders.shared()}) {
        write_file(folder / "old.bin", "o");
        write_file(folder / "newer.bin", "nn");
        write_file(folder / "newest.bin", "n");
        fs::create_directory(folder / "sub");
        write_file(folder / "sub" / "old.bin", "o");
        write_file(folder / "sub" / "kept.bin", "kkk");
        set_mtime(folder / "old.bin", now - 4000);
        set_mtime(folder / "newer.bin", now - 3000);
        set_mtime(folder / "sub" / "old.bin", now - 4000);
        set_mtime(folder / "sub" / "kept.bin", now - 3500);
    }
    save_config(folders, Settings{{"auto_cleanup", "1h"}});

    const TransferListing listing = cleanup_and_list_transfer_files(folders);

    for (const auto* files : {&listing.received, &listing.shared}) {
        ASSERT_EQ(files->size(), 3u);
        EXPECT_EQ((*files)[0].name, "newest.bin");
        EXPECT_EQ((*files)[1].name, "newer.bin");
        EXPECT_EQ((*files)[1].size, 2u);
        // A folder is one row, as old as its newest file, with what is left in it.
        EXPECT_EQ((*files)[2].name, "sub");
        EXPECT_TRUE((*files)[2].folder);
        EXPECT_EQ((*files)[2].files, 1u);
        EXPECT_EQ((*files)[2].size, 3u);
    }
    for (const auto& folder : {folders.received(), folders.shared()}) {
        EXPECT_FALSE(fs::exists(folder / "old.bin"));
        EXPECT_FALSE(fs::exists(folder / "sub" / "old.bin"));
    }
}
