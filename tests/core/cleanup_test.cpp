#include <gtest/gtest.h>

#include "core/cleanup.h"
#include "core/paths.h"
#include "core/settings.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

using CleanupTest = TempHomeTest;

TEST_F(CleanupTest, DeletesOnlyFilesStrictlyOlderThanTheLimit)
{
    const double base = 1700000000;  // whole seconds, so ages are exact
    write_file(RECEIVE_DIR / "equal.txt", "a");
    write_file(RECEIVE_DIR / "older.txt", "b");
    write_file(RECEIVE_DIR / "future.txt", "c");
    set_mtime(RECEIVE_DIR / "equal.txt", base);
    set_mtime(RECEIVE_DIR / "older.txt", base - 0.01);
    set_mtime(RECEIVE_DIR / "future.txt", base + 5000);

    cleanup_old_files(RECEIVE_DIR, "10m", base + 600);

    EXPECT_TRUE(fs::exists(RECEIVE_DIR / "equal.txt"));
    EXPECT_FALSE(fs::exists(RECEIVE_DIR / "older.txt"));
    EXPECT_TRUE(fs::exists(RECEIVE_DIR / "future.txt"));
}

TEST_F(CleanupTest, SubfoldersAndTheirFilesAreNeverTouched)
{
    fs::create_directory(RECEIVE_DIR / "album");
    write_file(RECEIVE_DIR / "album" / "old.jpg", "x");
    set_mtime(RECEIVE_DIR / "album" / "old.jpg", 1000);
    set_mtime(RECEIVE_DIR / "album", 1000);

    cleanup_old_files(RECEIVE_DIR, "10m");

    EXPECT_TRUE(fs::exists(RECEIVE_DIR / "album" / "old.jpg"));
}

TEST_F(CleanupTest, SymbolicLinkIsJudgedByItsTarget)
{
    const fs::path outside = home / "outside";
    fs::create_directory(outside);
    write_file(outside / "old.txt", "old");
    write_file(outside / "new.txt", "new");
    set_mtime(outside / "old.txt", 1000);
    fs::create_symlink(outside / "old.txt", SHARED_DIR / "to-old");
    fs::create_symlink(outside / "new.txt", SHARED_DIR / "to-new");
    fs::create_symlink(outside, SHARED_DIR / "to-folder");

    cleanup_old_files(SHARED_DIR, "10m");

    EXPECT_FALSE(fs::exists(fs::symlink_status(SHARED_DIR / "to-old")));
    EXPECT_TRUE(fs::exists(SHARED_DIR / "to-new"));
    EXPECT_TRUE(fs::exists(SHARED_DIR / "to-folder"));
    // The link goes, never the file it points to.
    EXPECT_TRUE(fs::exists(outside / "old.txt"));
}

TEST_F(CleanupTest, NeverAndUnknownKeysDoNotEvenListTheFolder)
{
    const fs::path missing = home / "missing";
    EXPECT_NO_THROW(cleanup_old_files(missing, "never"));
    EXPECT_NO_THROW(cleanup_old_files(missing, "10M"));
    EXPECT_THROW(cleanup_old_files(missing, "10m"), fs::filesystem_error);
}

TEST_F(CleanupTest, TransferCleanupAppliesTheStoredKeyToBothFolders)
{
    const double now = now_seconds();
    for (const auto& folder : {RECEIVE_DIR, SHARED_DIR}) {
        write_file(folder / "hour-old.bin", "h");
        write_file(folder / "day-old.bin", "d");
        set_mtime(folder / "hour-old.bin", now - 3000);
        set_mtime(folder / "day-old.bin", now - 4000);
    }
    save_config(Settings{{"auto_cleanup", "1h"}});

    cleanup_transfer_files();

    for (const auto& folder : {RECEIVE_DIR, SHARED_DIR}) {
        EXPECT_TRUE(fs::exists(folder / "hour-old.bin"));
        EXPECT_FALSE(fs::exists(folder / "day-old.bin"));
    }

    save_config(Settings{{"auto_cleanup", "10m"}});
    cleanup_transfer_files();
    EXPECT_FALSE(fs::exists(RECEIVE_DIR / "hour-old.bin"));
    EXPECT_FALSE(fs::exists(SHARED_DIR / "hour-old.bin"));
}

TEST_F(CleanupTest, TransferCleanupCreatesMissingSettingsWithDefaults)
{
    write_file(SHARED_DIR / "old.txt", "x");
    set_mtime(SHARED_DIR / "old.txt", now_seconds() - 601);
    cleanup_transfer_files();
    EXPECT_TRUE(fs::exists(CONFIG_PATH));
    EXPECT_FALSE(fs::exists(SHARED_DIR / "old.txt"));
}

TEST_F(CleanupTest, CleanupAndListingLeaveOutWhatTheCleanupDeleted)
{
    const double now = now_seconds();
    for (const auto& folder : {RECEIVE_DIR, SHARED_DIR}) {
        write_file(folder / "old.bin", "o");
        write_file(folder / "newer.bin", "nn");
        write_file(folder / "newest.bin", "n");
        fs::create_directory(folder / "sub");
        set_mtime(folder / "old.bin", now - 4000);
        set_mtime(folder / "newer.bin", now - 3000);
    }
    save_config(Settings{{"auto_cleanup", "1h"}});

    const TransferListing listing = cleanup_and_list_transfer_files();

    for (const auto* files : {&listing.received, &listing.shared}) {
        ASSERT_EQ(files->size(), 2u);
        EXPECT_EQ((*files)[0].name, "newest.bin");
        EXPECT_EQ((*files)[1].name, "newer.bin");
        EXPECT_EQ((*files)[1].size, 2u);
    }
    for (const auto& folder : {RECEIVE_DIR, SHARED_DIR}) {
        EXPECT_FALSE(fs::exists(folder / "old.bin"));
        EXPECT_TRUE(fs::exists(folder / "sub"));
    }
}
