#include <gtest/gtest.h>

#include "server/error_answers.h"
#include "support/names_here.h"
#include "support/test_server.h"

namespace fs = std::filesystem;

namespace {

class DownloadTest : public SendPathTest {
protected:
    void SetUp() override
    {
        SendPathTest::SetUp();
        write_file(folders.shared() / "photo.jpg", "0123456789abcdefghijklmnopqrstuvwxyz");
    }
};

}  // namespace

INSTANTIATE_SEND_PATHS(DownloadTest);

TEST_P(DownloadTest, SendsTheFileAsAnAttachment)
{
    HttpReply reply = get("/download/shared/photo.jpg");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply.body(), "0123456789abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(reply[http::field::content_type], "image/jpeg");
    EXPECT_EQ(reply[http::field::content_disposition], "attachment; filename=\"photo.jpg\"");
    EXPECT_EQ(reply["X-Content-Type-Options"], "nosniff");
    EXPECT_EQ(reply[http::field::content_length], "36");

    HttpReply head = http_request(port, http::verb::head, "/download/shared/photo.jpg");
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_EQ(head[http::field::content_length], "36");
    EXPECT_EQ(head.body(), "");
}

TEST_P(DownloadTest, EachRouteReadsOnlyItsOwnFolder)
{
    write_file(folders.received() / "from-phone.MP4", "video");
    EXPECT_EQ(get("/download/received/from-phone.MP4").body(), "video");
    EXPECT_EQ(get("/download/received/from-phone.MP4")[http::field::content_type], "video/mp4");
    EXPECT_EQ(get("/download/received/photo.jpg").result(), http::status::not_found);
    EXPECT_EQ(get("/download/shared/from-phone.MP4").result(), http::status::not_found);
}

TEST_P(DownloadTest, NamesAreReducedAndNothingOutsideTheFolderIsReached)
{
    write_file(temp / "secret.txt", "secret");
    fs::create_directory(folders.shared() / "sub");
    const std::vector<std::string> refused = {
        "..%5Cconfig.json", "..%2F..%2Fconfig.json", "..%2F..%2F..%2Fsecret.txt", "%2E%2E", ".", "..",
        "%2E", "", "sub", "sub%2F", "C%3A", "photo.jpg%00.txt", "%C0%AE%C0%AE", "%FF.jpg",
        std::string(300, 'a'), "missing.txt", "CON", "aux.txt", "COM1%20", "NUL.jpg", "photo.jpg%3As",
        "photo.jpg%3A%3A%24DATA",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        expect_error_page(get("/download/shared/" + name), http::status::not_found, "File not found");
    }
    // Reduction keeps the last component, looked up in the route's own folder.
    for (const std::string name : {"..%5C..%5Cphoto.jpg", "x%2Fphoto.jpg", "C%3Aphoto.jpg", "C%3A%5Cdir%5Cphoto.jpg"}) {
        HttpReply reply = get("/download/shared/" + name);
        EXPECT_EQ(reply.result(), http::status::ok) << name;
        EXPECT_EQ(reply[http::field::content_disposition], "attachment; filename=\"photo.jpg\"") << name;
    }
}

TEST_P(DownloadTest, UnusualNamesGetTheExtendedFileName)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"my photo.png", "my%20photo.png", "attachment; filename*=UTF-8''my%20photo.png"},
        {"say \"hi\".txt", "say%20%22hi%22.txt", "attachment; filename*=UTF-8''say%20%22hi%22.txt"},
        {"caf\xC3\xA9.txt", "caf%C3%A9.txt", "attachment; filename*=UTF-8''caf%C3%A9.txt"},
        {"a;b=c,d.txt", "a%3Bb%3Dc%2Cd.txt", "attachment; filename*=UTF-8''a%3Bb%3Dc%2Cd.txt"},
        {"notes", "notes", "attachment; filename=\"notes\""},
    };
    for (const auto& [name, encoded, disposition] : cases) {
        if (!why_no_file_named(name).empty())
            continue;
        write_file(folders.shared() / path_from_utf8(name), "n");
        HttpReply reply = get("/download/shared/" + encoded);
        EXPECT_EQ(reply.result(), http::status::ok) << name;
        EXPECT_EQ(reply[http::field::content_disposition], disposition);
        if (name == "notes") {
            EXPECT_EQ(reply[http::field::content_type], "text/plain");
        }
    }
}

TEST_P(DownloadTest, ByteRanges)
{
    struct Case {
        std::string range;
        http::status status;
        std::string content_range;
        std::string body;
    };
    const std::string whole = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::vector<Case> cases = {
        {"bytes=10-19", http::status::partial_content, "bytes 10-19/36", "abcdefghij"},
        {"bytes=30-", http::status::partial_content, "bytes 30-35/36", "uvwxyz"},
        {"bytes=-4", http::status::partial_content, "bytes 32-35/36", "wxyz"},
        {"bytes=0-999999", http::status::partial_content, "bytes 0-35/36", whole},
        {"bytes=-100", http::status::partial_content, "bytes 0-35/36", whole},
        {"bytes=1000-", http::status::range_not_satisfiable, "bytes */36", ""},
        {"bytes=36-40", http::status::range_not_satisfiable, "bytes */36", ""},
        {"bytes=-0", http::status::range_not_satisfiable, "bytes */36", ""},
        {"bytes=0-1,5-6", http::status::ok, "", whole},
        {"bytes=19-10", http::status::ok, "", whole},
        {"bytes=abc", http::status::ok, "", whole},
        {"items=0-5", http::status::ok, "", whole},
        {"bytes=18446744073709551616-", http::status::ok, "", whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        HttpReply reply = get("/download/shared/photo.jpg", {{"Range", c.range}});
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply[http::field::content_range], c.content_range);
        EXPECT_EQ(reply.body(), c.body);
        EXPECT_EQ(reply[http::field::content_length], std::to_string(c.body.size()));
    }
}

TEST_P(DownloadTest, ValidatorsAnswerConditionalRequests)
{
    const fs::path path = folders.shared() / "photo.jpg";
    set_mtime(path, 1'800'000'000.25);  // Fri, 15 Jan 2027 08:00:00 GMT
    HttpReply plain = get("/download/shared/photo.jpg");
    const std::string etag(plain[http::field::etag]);
    EXPECT_TRUE(etag.size() > 2 && etag.front() == '"' && etag.back() == '"') << etag;
    EXPECT_EQ(plain[http::field::last_modified], "Fri, 15 Jan 2027 08:00:00 GMT");
    EXPECT_EQ(plain[http::field::cache_control], "no-cache");
    const std::string later = "Fri, 15 Jan 2027 08:00:01 GMT", earlier = "Fri, 15 Jan 2027 07:59:59 GMT";

    struct Case {
        const char* what;
        HeaderList headers;
        http::status expected;
        std::string body;
    };
    const std::string whole = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::vector<Case> cases = {
        {"If-None-Match, same tag", {{"If-None-Match", etag}}, http::status::not_modified, ""},
        {"If-None-Match, weak form", {{"If-None-Match", "\"x\", W/" + etag}}, http::status::not_modified, ""},
        {"If-None-Match, star", {{"If-None-Match", "*"}}, http::status::not_modified, ""},
        {"If-None-Match, other tag", {{"If-None-Match", "\"other\""}}, http::status::ok, whole},
        {"If-Modified-Since, the file's time", {{"If-Modified-Since", plain[http::field::last_modified]}},
         http::status::not_modified, ""},
        {"If-Modified-Since, later", {{"If-Modified-Since", later}}, http::status::not_modified, ""},
        {"If-Modified-Since, earlier", {{"If-Modified-Since", earlier}}, http::status::ok, whole},
        {"If-Modified-Since, not a date", {{"If-Modified-Since", "yesterday"}}, http::status::ok, whole},
        {"If-None-Match decides over If-Modified-Since",
         {{"If-None-Match", "\"other\""}, {"If-Modified-Since", later}}, http::status::ok, whole},
        {"If-Range, same tag", {{"Range", "bytes=0-9"}, {"If-Range", etag}}, http::status::partial_content,
         "0123456789"},
        {"If-Range, other tag", {{"Range", "bytes=0-9"}, {"If-Range", "\"other\""}}, http::status::ok, whole},
        {"If-Range, weak tag", {{"Range", "bytes=0-9"}, {"If-Range", "W/" + etag}}, http::status::ok, whole},
        {"If-Range, the file's time", {{"Range", "bytes=0-9"}, {"If-Range", plain[http::field::last_modified]}},
         http::status::partial_content, "0123456789"},
        {"If-Range, another time", {{"Range", "bytes=0-9"}, {"If-Range", earlier}}, http::status::ok, whole},
    };
    for (const auto& c : cases) {
        HttpReply reply = get("/download/shared/photo.jpg", c.headers);
        EXPECT_EQ(reply.result(), c.expected) << c.what;
        EXPECT_EQ(reply.body(), c.body) << c.what;
        EXPECT_EQ(reply[http::field::etag], etag) << c.what;
        if (c.expected == http::status::not_modified) {
            EXPECT_EQ(reply.count(http::field::content_length), 0u) << c.what;
        }
    }
    HttpReply head = http_request(port, http::verb::head, "/download/shared/photo.jpg", {}, {{"If-None-Match", etag}});
    EXPECT_EQ(head.result(), http::status::not_modified);

    // The file replaced by another of the same size: the old tag no longer matches anything.
    fs::remove(path);
    write_file(path, "ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210");
    HttpReply resumed = get("/download/shared/photo.jpg", {{"Range", "bytes=10-"}, {"If-Range", etag}});
    EXPECT_EQ(resumed.result(), http::status::ok);
    EXPECT_EQ(resumed.body(), "ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210");
    EXPECT_EQ(get("/download/shared/photo.jpg", {{"If-None-Match", etag}}).result(), http::status::ok);
}

TEST_P(DownloadTest, AgedFileDownloadsUntilAListingRuns)
{
    set_mtime(folders.shared() / "photo.jpg", now_seconds() - 3600);
    EXPECT_EQ(get("/download/shared/photo.jpg").result(), http::status::ok);
    EXPECT_EQ(get("/api/files").result(), http::status::ok);
    EXPECT_EQ(get("/download/shared/photo.jpg").result(), http::status::not_found);
}

TEST_P(DownloadTest, LargeFileArrivesWhole)
{
    std::string content;
    for (int i = 0; i < (3 << 20) + 12345; ++i)
        content += static_cast<char>(i % 251);
    write_file(folders.shared() / "large.bin", content);
    HttpReply reply = get("/download/shared/large.bin");
    EXPECT_EQ(reply[http::field::content_type], "application/octet-stream");
    EXPECT_TRUE(reply.body() == content);
}
