#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "core/store/shared_texts.h"
#include "support/temp_folders.h"

namespace fs = std::filesystem;

using SharedTextsTest = TempFoldersTest;

TEST_F(SharedTextsTest, TextsGoOnceStrictlyOlderThanThePeriodAndNeverWithNever)
{
    const double now = 1'800'000'000;
    add_text(folders, "older", "phone", "192.168.1.23", now - 600.001);
    add_text(folders, "at the limit", "pc", "", now - 600);
    add_text(folders, "new", "pc", "", now);

    auto kept = cleanup_and_list_texts(folders, now);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text, "new");
    EXPECT_EQ(kept[1].text, "at the limit");

    Settings config = load_config(folders);
    set_retention(config, Retention::never);
    save_config(folders, config);
    EXPECT_EQ(cleanup_and_list_texts(folders, now + 1e6).size(), 2u);
}

TEST_F(SharedTextsTest, OnlyTheNewestAreKeptEachInAFileOfItsOwn)
{
    for (std::size_t i = 0; i < MAX_KEPT_TEXTS + 3; ++i)
        add_text(folders, "text " + std::to_string(i), "pc", "", now_seconds());
    const auto kept = cleanup_and_list_texts(folders, now_seconds());
    ASSERT_EQ(kept.size(), MAX_KEPT_TEXTS);
    EXPECT_EQ(kept.front().text, "text " + std::to_string(MAX_KEPT_TEXTS + 2));
    EXPECT_EQ(kept.back().text, "text 3");
    EXPECT_EQ(std::distance(fs::directory_iterator(folders.texts()), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(MAX_KEPT_TEXTS));

    // A text's file that cannot be read is set aside; the others stand.
    const fs::path newest = [&] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folders.texts()))
            files.push_back(entry.path());
        return *std::max_element(files.begin(), files.end());
    }();
    write_file(newest, "{\"id\": \"half");
    const auto after = cleanup_and_list_texts(folders, now_seconds());
    ASSERT_EQ(after.size(), MAX_KEPT_TEXTS - 1);
    EXPECT_EQ(after.front().text, "text " + std::to_string(MAX_KEPT_TEXTS + 1));
    EXPECT_EQ(read_file(fs::path(newest) += ".broken"), "{\"id\": \"half");
}

TEST_F(SharedTextsTest, TheOneTextsFileOfBeforeIsMovedInOrSetAsideWhenItCannotBeRead)
{
    write_file(folders.texts_file(),
               R"([{"id": "00000000000000b2", "text": "newer", "source": "phone", "address": "192.168.1.23", "time": 1800000002},
                   {"id": "00000000000000a1", "text": "older", "source": "pc", "time": 1800000001},
                   {"id": "half"}])");
    const auto moved = cleanup_and_list_texts(folders, 1'800'000'003);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].text, "newer");
    EXPECT_EQ(moved[0].address, "192.168.1.23");
    EXPECT_EQ(moved[1].text, "older");
    EXPECT_FALSE(fs::exists(folders.texts_file()));
    EXPECT_TRUE(remove_text(folders, "00000000000000a1"));
    EXPECT_EQ(cleanup_and_list_texts(folders, 1'800'000'003).size(), 1u);

    // Damaged, it is kept as it is, and a new text goes beside it.
    write_file(folders.texts_file(), "[{\"id\": \"half");
    add_text(folders, "after", "pc", "", 1'800'000'004);
    EXPECT_EQ(read_file(fs::path(folders.texts_file()) += ".broken"), "[{\"id\": \"half");
    EXPECT_EQ(cleanup_and_list_texts(folders, 1'800'000'005).size(), 2u);
}

TEST(FirstWebLinkTest, OnlyHttpAndHttpsLinksThatStartAWord)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"see https://example.com/a?b=c.", "https://example.com/a?b=c"},
        {"HTTP://Example.com", "HTTP://Example.com"},
        {"(http://example.com/x)", "http://example.com/x"},
        {"javascript:alert(1)", ""},
        {"xhttps://example.com", ""},
        {"ftp://example.com", ""},
        {"https://", ""},
        {"no link here", ""},
        {"two: http://a.example http://b.example", "http://a.example"},
    };
    for (const auto& [text, link] : cases)
        EXPECT_EQ(first_web_link(text), link) << text;
}
