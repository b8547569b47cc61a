#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/platform/utf8_path.h"
#include "support/test_server.h"

namespace fs = std::filesystem;

namespace {

class ThumbnailRoutesTest : public ServerTest {
protected:
    void put_picture(const fs::path& at, const std::string& fixture_name)
    {
        fs::create_directories(at.parent_path());
        write_file(at, read_file(fixture("pictures/" + fixture_name)));
    }
};

bool is_jpeg(const std::string& body) { return body.size() > 100 && body.starts_with("\xFF\xD8\xFF"); }

TEST_F(ThumbnailRoutesTest, APictureGetsAThumbnailThatIsKeptAndValidated)
{
    put_picture(folders.shared() / path_from_utf8("Grüße.jpg"), "orientation-6.jpg");
    put_picture(folders.received() / "Holiday" / "Day 1" / "b.jpg", "orientation-3.jpg");

    const HttpReply first = get("/thumb/shared/Gr%C3%BC%C3%9Fe.jpg?v=1");
    ASSERT_EQ(first.result(), http::status::ok);
    EXPECT_EQ(first[http::field::content_type], "image/jpeg");
    EXPECT_EQ(first[http::field::cache_control], "private, max-age=86400");
    EXPECT_TRUE(is_jpeg(first.body()));
    const std::string etag(first[http::field::etag]);
    ASSERT_TRUE(etag.starts_with('"')) << "a strong tag";

    const HttpReply kept = get("/thumb/shared/Gr%C3%BC%C3%9Fe.jpg");
    EXPECT_EQ(kept[http::field::etag], etag) << "made once, then kept";
    EXPECT_EQ(kept.body(), first.body());
    EXPECT_EQ(get("/thumb/shared/Gr%C3%BC%C3%9Fe.jpg", {{"If-None-Match", etag}}).result(), http::status::not_modified);

    const HttpReply inside = get("/thumb/received/Holiday/Day%201/b.jpg");
    EXPECT_EQ(inside.result(), http::status::ok);
    EXPECT_TRUE(is_jpeg(inside.body()));
    EXPECT_EQ(entries_in(folders.thumbnails()), 2u);

    // Replaced under the same name: a new picture, a new thumbnail, a new tag.
    put_picture(folders.shared() / path_from_utf8("Grüße.jpg"), "orientation-1.jpg");
    set_mtime(folders.shared() / path_from_utf8("Grüße.jpg"), now_seconds() + 5);
    const HttpReply replaced = get("/thumb/shared/Gr%C3%BC%C3%9Fe.jpg");
    ASSERT_EQ(replaced.result(), http::status::ok);
    EXPECT_NE(replaced[http::field::etag], etag);
    EXPECT_NE(replaced.body(), first.body());
}

TEST_F(ThumbnailRoutesTest, WhatIsNoPictureAnswers404AndIsTriedOnce)
{
    put_picture(folders.shared() / "text.jpg", "text.jpg");
    put_picture(folders.shared() / "cut.jpg", "cut-short.jpg");
    fs::create_directories(folders.shared() / "Holiday");
    for (const char* target : {"/thumb/shared/text.jpg", "/thumb/shared/text.jpg", "/thumb/shared/cut.jpg",
                               "/thumb/shared/missing.jpg", "/thumb/shared/Holiday", "/thumb/received/text.jpg",
                               "/thumb/shared/..%2F..%2Fconfig.json"})
        EXPECT_EQ(get(target).result(), http::status::not_found) << target;
    // What was tried is noted, so that the next asking answers at once.
    EXPECT_EQ(entries_in(folders.thumbnails()), 2u);
}

TEST_F(ThumbnailRoutesTest, TheCleanupTakesAFilesThumbnailWithIt)
{
    put_picture(folders.received() / "old.jpg", "orientation-1.jpg");
    put_picture(folders.received() / "Holiday" / "new.jpg", "orientation-1.jpg");
    ASSERT_EQ(get("/thumb/received/old.jpg").result(), http::status::ok);
    ASSERT_EQ(get("/thumb/received/Holiday/new.jpg").result(), http::status::ok);
    ASSERT_EQ(entries_in(folders.thumbnails()), 2u);

    set_mtime(folders.received() / "old.jpg", now_seconds() - 700);  // past the 10 minutes kept
    ASSERT_EQ(get("/api/files").result(), http::status::ok);
    EXPECT_FALSE(fs::exists(folders.received() / "old.jpg"));
    EXPECT_EQ(entries_in(folders.thumbnails()), 1u) << "the thumbnail of the file still there stays";
    EXPECT_EQ(get("/thumb/received/Holiday/new.jpg").result(), http::status::ok);
}

}  // namespace

namespace {

class ViewPageTest : public ServerTest {};

TEST_F(ViewPageTest, APictureOrVideoOpensInAViewWithItsNeighboursInTheList)
{
    const double now = now_seconds();
    // The list shows the newest first.
    const std::vector<std::pair<std::string, double>> files = {
        {"c.mp4", now - 10}, {"b é.jpg", now - 20}, {"notes.txt", now - 30}, {"a.png", now - 40}};
    for (const auto& [name, time] : files) {
        write_file(folders.shared() / path_from_utf8(name), "content");
        set_mtime(folders.shared() / path_from_utf8(name), time);
    }
    const HttpReply middle = get("/view/shared/b%20%C3%A9.jpg", {{"Accept-Language", "de"}});
    ASSERT_EQ(middle.result(), http::status::ok);
    EXPECT_EQ(middle[http::field::content_type], "text/html; charset=utf-8");
    const std::string& html = middle.body();
    EXPECT_NE(html.find(R"(<img id="picture" src="/download/shared/b%20%C3%A9.jpg")"), std::string::npos) << html;
    EXPECT_NE(html.find(R"(href="/view/shared/c.mp4" rel="prev")"), std::string::npos) << "notes.txt is passed over";
    EXPECT_NE(html.find(R"(href="/view/shared/a.png" rel="next")"), std::string::npos);
    EXPECT_NE(html.find("Zurück"), std::string::npos) << "in the phone's language";

    const std::string first = get("/view/shared/c.mp4").body();
    EXPECT_NE(first.find(R"(<video id="video" src="/download/shared/c.mp4" controls playsinline)"), std::string::npos);
    EXPECT_EQ(first.find(R"(rel="prev")"), std::string::npos) << "nothing before the first";

    for (const char* target : {"/view/shared/notes.txt", "/view/shared/missing.jpg", "/view/received/a.png"})
        EXPECT_EQ(get(target).result(), http::status::not_found) << target;
}

TEST_F(ViewPageTest, InsideAFolderTheNeighboursAreTheFolders)
{
    fs::create_directories(folders.received() / "Holiday" / "Day 1");
    write_file(folders.received() / "Holiday" / "a.jpg", "a");
    write_file(folders.received() / "Holiday" / "Day 1" / "b.jpg", "b");
    write_file(folders.received() / "top.jpg", "top");
    const std::string html = get("/view/received/Holiday/a.jpg").body();
    // In the order the folder lists them: by path, "Day 1/b.jpg" before "a.jpg".
    EXPECT_NE(html.find(R"(href="/view/received/Holiday/Day%201/b.jpg" rel="prev")"), std::string::npos) << html;
    EXPECT_EQ(html.find("top.jpg"), std::string::npos);
}

TEST_F(ViewPageTest, ThePageWithoutScriptLinksViewsAndThumbnailsAndHintsIPhones)
{
    write_file(folders.shared() / "photo.jpg", "not really");
    write_file(folders.shared() / "clip.mov", "not really");
    const std::string page = get("/phone").body();
    // The thumbnail in the page without script; the script puts its own as rows come in sight.
    EXPECT_NE(page.find(R"(<a class="view" href="/view/shared/photo.jpg"><noscript><img class="thumb" src="/thumb/shared/photo.jpg?v=10-)"),
              std::string::npos);
    EXPECT_NE(page.find(R"(<a class="view" href="/view/shared/clip.mov"><span class="badge">)"), std::string::npos);
    EXPECT_EQ(page.find("ios-hint"), std::string::npos);
    const std::string on_iphone =
        get("/phone", {{"User-Agent", "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 "
                                      "(KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1"}})
            .body();
    EXPECT_NE(on_iphone.find("choose them in the Files app"), std::string::npos);
}

}  // namespace
