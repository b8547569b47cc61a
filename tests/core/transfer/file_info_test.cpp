#include <vector>

#include <gtest/gtest.h>

#include "core/transfer/file_info.h"
#include "support/symlinks.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

TEST(FileSizeLabel, WorkedExamples)
{
    const std::vector<std::pair<std::uintmax_t, std::string>> cases = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1280, "1.2 KB"},
        {1536, "1.5 KB"},
        {1792, "1.8 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {123456789, "117.7 MB"},
        {1073741824, "1.0 GB"},
        {1099511627776, "1.0 TB"},
        {1125899906842624, "1024.0 TB"},
        {1152921504606846976, "1048576.0 TB"},
    };
    for (const auto& [size, label] : cases)
        EXPECT_EQ(file_size_label(size), label) << size;
}

using FileInfoTest = TempFoldersTest;

TEST_F(FileInfoTest, ListsRegularFilesNewestFirst)
{
    write_file(folders.received() / "old.txt", "12345");
    write_file(folders.received() / "new.txt", "");
    write_file(folders.received() / "middle.txt", std::string(1536, 'x'));
    set_mtime(folders.received() / "old.txt", 1000.25);
    set_mtime(folders.received() / "middle.txt", 2000.5);
    set_mtime(folders.received() / "new.txt", 3000.75);
    make_symlink("missing-target", folders.received() / "dangling");  // where links can be made, left out

    const std::vector<FileInfo> expected = {
        {"new.txt", 0, "0 B", 3000.75, false, 0},
        {"middle.txt", 1536, "1.5 KB", 2000.5, false, 0},
        {"old.txt", 5, "5 B", 1000.25, false, 0},
    };
    EXPECT_EQ(list_file_infos(folders.received()), expected);
}

TEST_F(FileInfoTest, SymbolicLinkCountsAsItsTarget)
{
    write_file(temp / "target.bin", "abc");
    set_mtime(temp / "target.bin", 5000);
    if (const std::string why_not = make_symlink(temp / "target.bin", folders.shared() / "link.bin"); !why_not.empty())
        GTEST_SKIP() << why_not;

    const std::vector<FileInfo> expected = {{"link.bin", 3, "3 B", 5000, false, 0}};
    EXPECT_EQ(list_file_infos(folders.shared()), expected);
    EXPECT_EQ(file_info(folders.shared() / "link.bin"), expected[0]);
}

TEST_F(FileInfoTest, EqualTimesKeepTheFolderListingOrder)
{
    for (const char* name : {"c", "a", "d", "b", "e"}) {
        write_file(folders.shared() / name, name);
        set_mtime(folders.shared() / name, 7000);
    }
    std::vector<std::string> listing_order;
    for (const auto& entry : fs::directory_iterator(folders.shared()))
        listing_order.push_back(entry.path().filename().string());

    std::vector<std::string> listed;
    for (const auto& info : list_file_infos(folders.shared()))
        listed.push_back(info.name);
    EXPECT_EQ(listed, listing_order);
}

TEST_F(FileInfoTest, EmptyAndMissingFolders)
{
    EXPECT_TRUE(list_file_infos(folders.shared()).empty());
    EXPECT_THROW(list_file_infos(temp / "missing"), fs::filesystem_error);
    EXPECT_THROW(file_info(folders.shared() / "missing"), fs::filesystem_error);
}

#ifdef _WIN32
// Windows names are UTF-16, and another program may make one with a lone surrogate, which has
// no text: it is left out, and the rest are listed. (Wine cannot make such a file, so the
// entries are given as a folder listing would give them.)
TEST(DescribeFiles, ANameWithALoneSurrogateIsLeftOutAndTheRestListed)
{
    const platform::FileStat file{true, false, 1, 1000, 0};
    const std::vector<platform::FolderEntry> entries = {
        {std::wstring(L"lone\xD800.txt"), file},
        {std::wstring(L"\xDC00" L"first.txt"), file},
        {std::wstring(L"pair \xD83D\xDCF1.txt"), file},
        {std::wstring(L"last\xD83D"), file},
    };
    const std::vector<FileInfo> listed = describe_files("C:\\", entries);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "pair \xF0\x9F\x93\xB1.txt");
}
#endif
