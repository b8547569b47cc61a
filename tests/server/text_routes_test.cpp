#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/store/shared_texts.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

const HeaderList JSON_TYPE = {{"Content-Type", "application/json"}};

class TextRoutesTest : public ServerTest {
protected:
    HttpReply send_text(const std::string& body) { return post("/api/texts", body, JSON_TYPE); }

    json texts()
    {
        HttpReply reply = get("/api/texts");
        EXPECT_EQ(reply.result(), http::status::ok);
        return json::parse(reply.body()).at("texts");
    }
};

}  // namespace

TEST_F(TextRoutesTest, TextsRoundTripNewestFirstAndAreRefusedWhenTheyAreNoText)
{
    const std::string limit(MAX_TEXT_BYTES, 'x');
    struct Case {
        const char* what;
        std::string body;
        http::status expected;
        const char* code = "";  // the error's name for the page, if it has one
    };
    const std::vector<Case> cases = {
        {"plain", R"({"text": "hello"})", http::status::created},
        {"non-ASCII and emoji", R"({"text": "Grüße 👋 \ud83d\ude00"})", http::status::created},
        {"markup", R"({"text": "<b>bold</b><script>alert(1)</script>"})", http::status::created},
        {"exactly 64 KiB", json{{"text", limit}}.dump(), http::status::created},
        {"64 KiB and one byte", json{{"text", limit + "y"}}.dump(), http::status::payload_too_large, "text_too_long"},
        {"invalid UTF-8", "{\"text\": \"caf\xE9\"}", http::status::bad_request},
        {"not JSON", "{\"text\": ", http::status::bad_request},
        {"not an object", R"(["hello"])", http::status::bad_request},
        {"empty", R"({"text": ""})", http::status::unprocessable_entity, "text_empty"},
        {"only blanks", R"({"text": " \n\t "})", http::status::unprocessable_entity, "text_empty"},
        {"no text", R"({"note": "hello"})", http::status::unprocessable_entity},
        {"a number", R"({"text": 5})", http::status::unprocessable_entity},
    };
    for (const auto& c : cases) {
        HttpReply reply = send_text(c.body);
        EXPECT_EQ(reply.result(), c.expected) << c.what;
        if (reply.result() != http::status::created) {
            const json error = json::parse(reply.body());
            EXPECT_TRUE(error.contains("detail")) << c.what;
            EXPECT_EQ(error.value("code", ""), c.code) << c.what;
        }
    }

    const json listed = texts();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0]["text"], limit);
    EXPECT_EQ(listed[1]["text"], "<b>bold</b><script>alert(1)</script>");
    EXPECT_EQ(listed[2]["text"], "Grüße 👋 😀");
    EXPECT_EQ(listed[3]["text"], "hello");
    EXPECT_EQ(listed[3]["source"], "phone");
    EXPECT_EQ(listed[3]["address"], "127.0.0.1");
    EXPECT_NEAR(listed[3]["time"].get<double>(), now_seconds(), 60);
    EXPECT_EQ(listed[3]["id"].get<std::string>().size(), 16u);
}

TEST_F(TextRoutesTest, ATextIsDeletedOnceAndOtherSitesCannotPostOrDelete)
{
    const json added = json::parse(send_text(R"({"text": "a link https://example.com"})").body());
    const std::string target = "/api/texts/" + added["id"].get<std::string>();

    EXPECT_EQ(post("/api/texts", R"({"text": "spam"})", {{"Origin", "http://evil.example"}}).result(),
              http::status::forbidden);
    EXPECT_EQ(http_request(port, http::verb::delete_, target, {}, {{"Origin", "http://evil.example"}}).result(),
              http::status::forbidden);
    EXPECT_EQ(texts().size(), 1u);

    EXPECT_EQ(http_request(port, http::verb::delete_, target).result(), http::status::no_content);
    EXPECT_EQ(http_request(port, http::verb::delete_, target).result(), http::status::not_found);
    EXPECT_TRUE(texts().empty());
}

TEST_F(TextRoutesTest, AnAddressThatPostsTooFastIsToldToWait)
{
    HttpReply reply;
    int created = 0;
    while ((reply = send_text(R"({"text": "again"})")).result() == http::status::created && created < 100)
        ++created;
    EXPECT_GE(created, 20) << "a phone may send 20 texts in a row";
    EXPECT_LT(created, 100);
    EXPECT_EQ(reply.result(), http::status::too_many_requests);
    EXPECT_EQ(reply[http::field::retry_after], "1");
    EXPECT_EQ(json::parse(reply.body()).value("code", ""), "too_many_texts");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(send_text(R"({"text": "after a pause"})").result(), http::status::created);
}

TEST_F(TextRoutesTest, RacingWritersNeverShowAReaderAHalfWrittenFile)
{
    std::atomic<bool> writing{true};
    std::atomic<int> torn{0};
    // Another program reading the file a thousand times a second. It lets go between reads, as
    // any reader does: under Wine a file held open cannot be renamed over at all, whatever it
    // shares, so a reader that never let go would shut the writers out there.
    std::thread reader([&] {
        while (writing) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(folders.texts(), ec)) {
                if (entry.path().extension() == ".json" &&
                    !json::parse(read_file_being_replaced(entry.path()), nullptr, false).is_object())
                    ++torn;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < 25; ++i) {
                const std::string text = json{{"text", "writer " + std::to_string(w) + " text " + std::to_string(i)}}.dump();
                HttpReply reply = send_text(text);
                // All from one address, faster than a phone may post: told to wait, they wait.
                while (reply.result() == http::status::too_many_requests) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    reply = send_text(text);
                }
                EXPECT_EQ(reply.result(), http::status::created) << reply.body();
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    writing = false;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(texts().size(), 100u) << "no text is lost between writers";
}
