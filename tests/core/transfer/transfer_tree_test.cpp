#include <algorithm>

#include <gtest/gtest.h>

#include "core/transfer/file_info.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"
#include "support/symlinks.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

using TransferTreeTest = TempFoldersTest;

namespace {

std::vector<std::string> relatives(const FolderTree& tree)
{
    std::vector<std::string> names;
    for (const TreeFile& file : tree.files)
        names.push_back(file.relative);
    return names;
}

}  // namespace

TEST_F(TransferTreeTest, AFolderIsListedAsOneRowOfItsFilesAndTheTreeKeepsItsStructure)
{
    const fs::path holiday = folders.shared() / "Holiday";
    fs::create_directories(holiday / "Day 1" / path_from_utf8("Évening"));
    fs::create_directory(holiday / "empty");
    write_file(holiday / "a.jpg", "aaaa");
    write_file(holiday / "Day 1" / "b.jpg", "bb");
    write_file(holiday / "Day 1" / path_from_utf8("Évening") / "c.mov", "c");
    set_mtime(holiday / "a.jpg", 1000);
    set_mtime(holiday / "Day 1" / "b.jpg", 3000);
    set_mtime(holiday / "Day 1" / path_from_utf8("Évening") / "c.mov", 2000);
    write_file(folders.shared() / "loose.txt", "x");
    set_mtime(folders.shared() / "loose.txt", 2500);
    // Nothing inside a folder goes through a link, and a link to a folder is no folder row.
    const std::string why_not = make_symlink(temp, holiday / "outside");
    if (why_not.empty()) {
        make_symlink(temp, folders.shared() / "linked folder");
        write_file(temp / "secret.txt", "s");
        make_symlink(temp / "secret.txt", holiday / "secret.txt");
    }

    const FolderTree tree = list_tree(holiday, MAX_TREE_DEPTH - 1);
    EXPECT_EQ(relatives(tree), (std::vector<std::string>{"Day 1/b.jpg", "Day 1/Évening/c.mov", "a.jpg"}));
    EXPECT_EQ(tree.empty_folders, std::vector<std::string>{"empty"});
    EXPECT_EQ(tree.files[0].path, holiday / "Day 1" / "b.jpg");

    const std::vector<FileInfo> expected = {
        {"Holiday", 7, "7 B", 3000, true, 3},
        {"loose.txt", 1, "1 B", 2500, false, 0},
    };
    EXPECT_EQ(list_file_infos(folders.shared()), expected);
    if (!why_not.empty())
        GTEST_SKIP() << "links left untried: " << why_not;
}

TEST_F(TransferTreeTest, WhatLiesDeeperThanTheLimitIsLeftOut)
{
    fs::path deep = folders.received();
    for (int level = 1; level <= 9; ++level) {
        deep /= "level " + std::to_string(level);
        fs::create_directory(deep);
        write_file(deep / "file.txt", std::to_string(level));
    }
    // Names below the transfer folder: the folder "level 1" and at most 7 more.
    const FolderTree tree = list_tree(folders.received() / "level 1", MAX_TREE_DEPTH - 1);
    ASSERT_EQ(tree.files.size(), 7u);
    EXPECT_EQ(std::count(tree.files.back().relative.begin(), tree.files.back().relative.end(), '/'), 6);
    EXPECT_EQ(list_file_infos(folders.received()).at(0).files, 7u);
}

TEST_F(TransferTreeTest, OnlyPlainSegmentsReachAFileOrFolderAndNothingThroughALink)
{
    fs::create_directories(folders.shared() / "Holiday" / "Day 1");
    write_file(folders.shared() / "Holiday" / "Day 1" / "b.jpg", "b");
    write_file(folders.shared() / "top.txt", "t");
    fs::path nine = folders.shared();
    std::vector<std::string> nine_segments;
    for (int level = 1; level <= 9; ++level) {
        nine_segments.push_back("d" + std::to_string(level));
        nine /= nine_segments.back();
    }
    nine_segments.back() = "f.txt";
    fs::create_directories(nine.parent_path());
    write_file(nine, "deep");
    fs::create_directory(temp / "outside");
    write_file(temp / "outside" / "secret.txt", "s");
    const bool links = make_symlink(temp / "outside", folders.shared() / "Holiday" / "out").empty();

    using Segments = std::vector<std::string>;
    struct Case {
        Segments segments;
        bool want_folder;
        bool found;
    };
    const std::vector<Case> cases = {
        {{"Holiday", "Day 1", "b.jpg"}, false, true},
        {{"Holiday", "Day 1"}, true, true},
        {{"top.txt"}, false, true},
        {{"Holiday", "Day 1"}, false, false},          // a folder is no file
        {{"Holiday", "Day 1", "b.jpg"}, true, false},  // and a file no folder
        {{"Holiday", "missing.jpg"}, false, false},
        {{"..", "received"}, true, false},
        {{"Holiday", "..", "top.txt"}, false, false},
        {{"Holiday", "Day 1", ".."}, true, false},
        {{"Holiday", ".", "Day 1"}, true, false},
        {{"Holiday", "", "Day 1"}, true, false},
        {{"Holiday/Day 1", "b.jpg"}, false, false},  // an encoded slash
        {{"Holiday\\Day 1", "b.jpg"}, false, false},
        {{"C:", "Holiday"}, true, false},
        {{"Holiday", "b.jpg:stream"}, false, false},
        {{"Holiday", "CON.txt"}, false, false},
        {{"Holiday", std::string("Day 1\0", 6)}, true, false},
        {{"Holiday", "\xC3"}, true, false},
        {{"Holiday", std::string(256, 'x')}, false, false},
        {nine_segments, false, false},
        {{"Holiday", "out", "secret.txt"}, false, false},
        {{"Holiday", "out"}, true, false},
        {{}, true, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& segment : c.segments)
            shown += "[" + segment + "]";
        const auto path = resolve_tree_path(folders.shared(), c.segments, c.want_folder);
        EXPECT_EQ(path.has_value(), c.found) << shown;
        if (path) {
            fs::path expected = folders.shared();
            for (const auto& segment : c.segments)
                expected /= path_from_utf8(segment);
            EXPECT_EQ(*path, expected) << shown;
        }
    }
    // Eight names are within the limit.
    const Segments eight(nine_segments.begin(), nine_segments.begin() + 8);
    EXPECT_TRUE(resolve_tree_path(folders.shared(), eight, true));
    if (!links)
        GTEST_SKIP() << "the link rows ran without a link";
}

TEST(PortableRelativePath, EachNameIsMadePortableAndNothingClimbsOut)
{
    using Names = std::vector<std::string>;
    const std::vector<std::pair<std::string, Names>> cases = {
        {"Holiday/Day 1/b.jpg", {"Holiday", "Day 1", "b.jpg"}},
        {"Holiday\\Day 1\\b.jpg", {"Holiday", "Day 1", "b.jpg"}},
        {"../../etc/passwd", {"etc", "passwd"}},
        {"Holiday/../../b.jpg", {"Holiday", "b.jpg"}},
        {"/Holiday//./b.jpg/", {"Holiday", "b.jpg"}},
        {"C:/Holiday/b.jpg", {"C_", "Holiday", "b.jpg"}},
        {"CON/aux.txt", {"_CON", "_aux.txt"}},
        {"Holiday/a:b?.jpg", {"Holiday", "a_b_.jpg"}},
        {"Holiday/name. ", {"Holiday", "name"}},
        {"a/b/c/d/e/f/g/h/i.txt", {"a", "b", "c", "d", "e", "f", "g", "h", "i.txt"}},  // the caller says no
        {"../..", {}},
        {"", {}},
    };
    for (const auto& [relative, expected] : cases)
        EXPECT_EQ(portable_relative_path(relative), expected) << relative;
}
