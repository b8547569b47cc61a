#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "core/store/shared_texts.h"
#include "support/temp_folders.h"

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

TEST_F(SharedTextsTest, OnlyTheNewestAreKeptAndAnUnreadableFileCountsAsEmpty)
{
    for (std::size_t i = 0; i < MAX_KEPT_TEXTS + 3; ++i)
        add_text(folders, "text " + std::to_string(i), "pc", "", now_seconds());
    const auto kept = cleanup_and_list_texts(folders, now_seconds());
    ASSERT_EQ(kept.size(), MAX_KEPT_TEXTS);
    EXPECT_EQ(kept.front().text, "text " + std::to_string(MAX_KEPT_TEXTS + 2));

    write_file(folders.texts_file(), "[{\"id\": \"half");
    EXPECT_TRUE(cleanup_and_list_texts(folders, now_seconds()).empty());
    add_text(folders, "after", "pc", "", now_seconds());
    EXPECT_EQ(cleanup_and_list_texts(folders, now_seconds()).size(), 1u);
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
