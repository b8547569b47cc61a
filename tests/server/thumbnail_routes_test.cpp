#include <string>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/utf8_path.h"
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
