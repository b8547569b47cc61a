#include <algorithm>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/transfer/file_info.h"
#include "core/transfer/transfer_files.h"
#include "core/platform/utf8_path.h"
#include "support/file_size_limit.h"
#include "support/flush_recorder.h"
#include "support/other_file_system.h"
#include "support/symlinks.h"
#include "support/temp_folders.h"
#include "support/wine.h"

namespace fs = std::filesystem;

using TransferFilesTest = TempFoldersTest;

TEST_F(TransferFilesTest, UniqueTargetPathNamingTable)
{
    struct Case {
        std::string given;
        std::vector<std::string> existing;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"photo.jpg", {}, "photo.jpg"},
        {"photo.jpg", {"photo.jpg"}, "photo_1.jpg"},
        {"photo.jpg", {"photo.jpg", "photo_1.jpg"}, "photo_2.jpg"},
        {"photo.jpg", {"photo.jpg", "photo_2.jpg"}, "photo_1.jpg"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar_1.gz"},
        {".profile", {".profile"}, ".profile_1"},
        {"README", {"README"}, "README_1"},
        {"name.", {}, "name"},
        {"CON", {}, "_CON"},
        {"aux.txt", {}, "_aux.txt"},
        {"COM1 ", {}, "_COM1"},
        {"lpt9.tar.gz", {}, "_lpt9.tar.gz"},
        {"COM\u00B9.txt", {}, "_COM\u00B9.txt"},
        {"lpt\u00B3", {}, "_lpt\u00B3"},
        {"COM\u2074.txt", {}, "COM\u2074.txt"},
        {"COM10", {}, "COM10"},
        {"console.txt", {}, "console.txt"},
        {"x.txt:s", {}, "x.txt_s"},
        {"x.txt::$DATA", {}, "x.txt__$DATA"},
        {"trailing. . ", {}, "trailing"},
        {"...", {}, "unnamed"},
        {"a\x01" "b\x7f?.txt", {}, "a_b__.txt"},
        {"say \"hi\" <now>|*.txt", {}, "say _hi_ _now___.txt"},
        {"\xFF\xFEphoto.jpg", {}, "__photo.jpg"},
        {"\xC0\xAE\xC0\xAE", {}, "____"},
        {"photo\xE2\x80\xAEgpj.exe", {}, "photo_gpj.exe"},
        {std::string(3000, 'n') + ".txt", {}, std::string(236, 'n') + ".txt"},
        {std::string(300, 'n'), {}, std::string(240, 'n')},
        {"\xC3\xA9" + std::string(250, 'e'), {}, "\xC3\xA9" + std::string(238, 'e')},
        {"..\\docs\\a.txt", {"a.txt"}, "a_1.txt"},
        {"../../etc/passwd", {}, "passwd"},
        {"C:a.txt", {}, "a.txt"},
        {"C:\\Users\\x\\b.txt", {}, "b.txt"},
        {"\\\\host\\share\\c.txt", {}, "c.txt"},
        {"folder/", {}, "folder"},
        {"x\\y\\\\", {}, "y"},
        {"", {}, "unnamed"},
        {".", {}, "unnamed"},
        {"..", {"unnamed"}, "unnamed_1"},
        {"C:", {}, "unnamed"},
        {"/", {}, "unnamed"},
        {"a/..", {}, "unnamed"},
        {"café ü.txt", {"café ü.txt"}, "café ü_1.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const fs::path folder = temp / "naming";
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const auto& name : c.existing)
            write_file(folder / path_from_utf8(name), "");
        const fs::path result = unique_target_path(folder, c.given);
        EXPECT_EQ(result.parent_path(), folder);
        EXPECT_EQ(utf8_of(result.filename()), c.expected);
    }
}

TEST_F(TransferFilesTest, UniqueTargetPathCountsFoldersAndDanglingLinksAsTaken)
{
    fs::create_directory(folders.shared() / "a.txt");
    if (const std::string why_not = make_symlink("nowhere", folders.shared() / "a_1.txt"); !why_not.empty())
        GTEST_SKIP() << why_not;
    EXPECT_EQ(unique_target_path(folders.shared(), "a.txt").filename(), "a_2.txt");
    EXPECT_TRUE(fs::is_empty(folders.shared() / "a.txt"));
}

TEST_F(TransferFilesTest, CopyToSharedGetsFreshTimesAndFreeNames)
{
    const fs::path source = temp / "name.ext";
    write_file(source, "content");
    const double year_ago = now_seconds() - 365 * 86400.0;
    set_mtime(source, year_ago);

    EXPECT_EQ(copy_file_into(source, folders.shared(), folders.incoming()), "name.ext");
    EXPECT_EQ(copy_file_into(source, folders.shared(), folders.incoming()), "name_1.ext");
    EXPECT_EQ(copy_file_into(source, folders.shared(), folders.incoming()), "name_2.ext");

    for (const auto& info : list_file_infos(folders.shared())) {
        EXPECT_EQ(read_file(folders.shared() / info.name), "content");
        EXPECT_NEAR(info.mtime, now_seconds(), 5);
    }
    EXPECT_NEAR(access_time(folders.shared() / "name.ext"), now_seconds(), 5);
    EXPECT_NEAR(year_ago, file_info(source).mtime, 1);
}

TEST_F(TransferFilesTest, CopyOfSomethingUnreadableStoresNothing)
{
    fs::create_directory(temp / "folder");
    EXPECT_THROW(copy_file_into(temp / "folder", folders.shared(), folders.incoming()), fs::filesystem_error);
    EXPECT_THROW(copy_file_into(temp / "missing.txt", folders.shared(), folders.incoming()), fs::filesystem_error);
    EXPECT_TRUE(fs::is_empty(folders.shared()));
}

TEST_F(TransferFilesTest, AFolderCopyKeepsApartWhatItsNamesReduceToAlike)
{
    // Direction controls, here U+202D and U+202E, become "_" on every system.
    const fs::path trip = temp / "Trip";
    for (const char* folder : {"x\u202Ey", "z\u202Dz", "z\u202Ez"})
        fs::create_directories(trip / path_from_utf8(folder));
    write_file(trip / path_from_utf8("x\u202Dy"), "file");
    write_file(trip / path_from_utf8("x\u202Ey") / "in.txt", "in");
    write_file(trip / path_from_utf8("z\u202Dz") / "same.txt", "1");
    write_file(trip / path_from_utf8("z\u202Ez") / "same.txt", "2");

    const FolderCopy copy = copy_folder_into(trip, folders.shared(), folders.incoming());
    EXPECT_EQ(copy.files, 4u);
    const fs::path shared = folders.shared() / "Trip";
    EXPECT_EQ(read_file(shared / "x_y"), "file");
    EXPECT_EQ(read_file(shared / "x_y_1" / "in.txt"), "in") << "a folder named as a file before it is numbered";
    EXPECT_EQ(read_file(shared / "z_z" / "same.txt"), "1");
    EXPECT_EQ(read_file(shared / "z_z_1" / "same.txt"), "2") << "two folders that reduce alike stay two";
}

TEST_F(TransferFilesTest, CopyRecreatesARemovedSharedFolder)
{
    write_file(temp / "a.txt", "a");
    fs::remove_all(folders.shared());
    EXPECT_EQ(copy_file_into(temp / "a.txt", folders.shared(), folders.incoming()), "a.txt");
    EXPECT_EQ(read_file(folders.shared() / "a.txt"), "a");
}

// A write that fails part-way (the file size limit stands in for a full disk) must not leave
// a truncated file in the folder.
TEST_F(TransferFilesTest, CopyThatFailsPartWayLeavesNothing)
{
    if (!FileSizeLimit::unavailable().empty())
        GTEST_SKIP() << FileSizeLimit::unavailable();
    write_file(temp / "big.bin", std::string(3 << 20, 'b'));
    {
        FileSizeLimit limit(3 << 19);
        EXPECT_THROW(copy_file_into(temp / "big.bin", folders.shared(), folders.incoming()), fs::filesystem_error);
    }
    EXPECT_TRUE(fs::is_empty(folders.shared()));
    EXPECT_EQ(entries_in(folders.incoming()), 0u);
}

// The copy's bytes reach the disk before it takes its name, and the name after.
TEST_F(TransferFilesTest, ACopyIsOnTheDiskBeforeItIsReported)
{
    write_file(temp / "a.txt", "a");
    FlushRecorder flushes(folders.shared() / "a.txt");
    EXPECT_EQ(copy_file_into(temp / "a.txt", folders.shared(), folders.incoming()), "a.txt");
    EXPECT_EQ(flushes.take(), (std::vector<std::string>{"file in .incoming, before", "folder shared, after"}));
}

// A copy takes its name only once it is whole: whenever it says how far it is, the shared
// folder holds nothing of it. Stopped part-way, it leaves nothing anywhere.
TEST_F(TransferFilesTest, ACopyAppearsOnlyWholeAndCanBeStopped)
{
    if (wine_version())
        GTEST_SKIP() << "Wine's CopyFileExW never calls its progress routine: a copy can be neither followed nor "
                        "stopped there";
    std::string content(40 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); i += 4096)
        content[i] = static_cast<char>(i / 4096);
    write_file(temp / "beach.mov", content);

    std::vector<std::uint64_t> seen;
    const std::string name = copy_file_into(temp / "beach.mov", folders.shared(), folders.incoming(),
                                            [&](std::uint64_t copied) {
                                                seen.push_back(copied);
                                                EXPECT_TRUE(fs::is_empty(folders.shared()));
                                                return true;
                                            });
    EXPECT_EQ(name, "beach.mov");
    EXPECT_TRUE(read_file(folders.shared() / "beach.mov") == content);
    ASSERT_GE(seen.size(), 2u) << "progress is told as the copy goes";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), content.size());

    try {
        copy_file_into(temp / "beach.mov", folders.shared(), folders.incoming(), [](std::uint64_t) { return false; });
        ADD_FAILURE() << "a stopped copy reported success";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::operation_canceled);
    }
    EXPECT_EQ(entries_in(folders.shared()), 1u);
    EXPECT_EQ(entries_in(folders.incoming()), 0u);
}

TEST_F(TransferFilesTest, SaveUploadMovesTheContentUnderAFreeName)
{
    write_file(folders.received() / "a.txt", "existing");
    const fs::path incoming = folders.root() / "incoming-1";
    write_file(incoming, "uploaded");
    set_mtime(incoming, 1000);

    EXPECT_EQ(save_upload_file({"..\\x\\a.txt", incoming}, folders.received()), "a_1.txt");

    EXPECT_FALSE(fs::exists(incoming));
    EXPECT_EQ(read_file(folders.received() / "a.txt"), "existing");
    EXPECT_EQ(read_file(folders.received() / "a_1.txt"), "uploaded");
    EXPECT_NEAR(file_info(folders.received() / "a_1.txt").mtime, now_seconds(), 5);
}

TEST_F(TransferFilesTest, SaveUploadOfZeroBytesAndIntoARemovedFolder)
{
    fs::remove_all(folders.received());
    write_file(folders.root() / "incoming-empty", "");
    EXPECT_EQ(save_upload_file({"empty.bin", folders.root() / "incoming-empty"}, folders.received()), "empty.bin");
    const std::vector<FileInfo> listed = list_file_infos(folders.received());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].size, 0u);
    EXPECT_EQ(listed[0].size_label, "0 B");
}

// Where the content sits on another file system the move is impossible and it is copied.
TEST_F(TransferFilesTest, SaveUploadCopiesAcrossFileSystems)
{
    const std::optional<fs::path> elsewhere = folder_on_another_file_system(folders.root());
    if (!elsewhere)
        GTEST_SKIP() << "no second file system to upload from";
    const fs::path incoming = *elsewhere / "incoming";
    write_file(incoming, std::string(3 << 20, 'u'));

    EXPECT_EQ(save_upload_file({"video.mp4", incoming}, folders.received()), "video.mp4");

    EXPECT_FALSE(fs::exists(incoming));
    EXPECT_EQ(read_file(folders.received() / "video.mp4"), std::string(3 << 20, 'u'));
    EXPECT_NEAR(file_info(folders.received() / "video.mp4").mtime, now_seconds(), 5);
    fs::remove_all(*elsewhere);
}

// Many writers storing the same name at once get distinct names and keep every byte.
TEST_F(TransferFilesTest, ConcurrentStoresOfOneNameNeverShareAName)
{
    constexpr int WRITERS = 16;
    std::vector<std::string> uploaded(WRITERS), copied(WRITERS);
    std::vector<std::thread> threads;
    for (int i = 0; i < WRITERS; ++i) {
        const std::string content = "writer " + std::to_string(i) + std::string(100000, 'x');
        write_file(folders.root() / ("incoming-" + std::to_string(i)), content);
        fs::create_directory(temp / std::to_string(i));
        write_file(temp / std::to_string(i) / "same.txt", content);
    }
    for (int i = 0; i < WRITERS; ++i) {
        threads.emplace_back([&, i] {
            uploaded[i] = save_upload_file({"same.txt", folders.root() / ("incoming-" + std::to_string(i))}, folders.received());
            copied[i] = copy_file_into(temp / std::to_string(i) / "same.txt", folders.shared(), folders.incoming());
        });
    }
    for (auto& thread : threads)
        thread.join();

    for (const auto& [names, folder] : {std::pair{&uploaded, folders.received()}, std::pair{&copied, folders.shared()}}) {
        EXPECT_EQ(std::set<std::string>(names->begin(), names->end()).size(), std::size_t{WRITERS});
        for (int i = 0; i < WRITERS; ++i)
            EXPECT_EQ(read_file(folder / (*names)[i]),
                      "writer " + std::to_string(i) + std::string(100000, 'x'));
    }
}
