#include <algorithm>

#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "server/http/http_response.h"
#include "server/error_answers.h"
#include "support/names_here.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

const HeaderList JSON_TYPE = {{"Content-Type", "application/json"}};

class ApiTest : public ServerTest {};

}  // namespace

TEST_F(ApiTest, FilesListingWithEmptyFoldersAndDefaults)
{
    HttpReply reply = get("/api/files");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply[http::field::content_type], "application/json");
    EXPECT_EQ(reply.body(), R"({"received_files":[],"shared_files":[],"config":{"auto_cleanup":"10m"}})");
    EXPECT_TRUE(fs::exists(folders.config_file()));
}

TEST_F(ApiTest, FilesListingShowsBothFoldersNewestFirstAfterTheCleanup)
{
    const double now = now_seconds();
    write_file(folders.received() / "from phone.jpg", std::string(1536, 'x'));
    write_file(folders.shared() / "older.txt", "a");
    write_file(folders.shared() / "newer.txt", "bb");
    write_file(folders.shared() / "expired.txt", "c");
    set_mtime(folders.received() / "from phone.jpg", 1700000000.5);
    set_mtime(folders.shared() / "older.txt", now - 100);
    set_mtime(folders.shared() / "newer.txt", now - 10);
    set_mtime(folders.shared() / "expired.txt", now - 700);
    save_config(folders, json{{"auto_cleanup", "never"}, {"theme", "dark"}});
    // Under "never" the photo from 2023 stays; the expired file too.
    json listing = json::parse(get("/api/files").body());
    EXPECT_EQ(listing["received_files"].size(), 1u);
    EXPECT_EQ(listing["shared_files"].size(), 3u);

    save_config(folders, json{{"auto_cleanup", "10m"}, {"theme", "dark"}});
    write_file(folders.received() / "recent.png", "r");
    set_mtime(folders.received() / "recent.png", now - 5);
    listing = json::parse(get("/api/files").body());

    EXPECT_EQ(listing["received_files"].dump(),
              R"([{"name":"recent.png","size":1,"size_label":"1 B","mtime":)" +
                  json(listing["received_files"][0]["mtime"]).dump() + "}]");
    ASSERT_EQ(listing["shared_files"].size(), 2u);
    EXPECT_EQ(listing["shared_files"][0]["name"], "newer.txt");
    EXPECT_EQ(listing["shared_files"][1]["name"], "older.txt");
    EXPECT_NEAR(listing["shared_files"][0]["mtime"].get<double>(), now - 10, 0.01);
    EXPECT_EQ(listing["config"].dump(), R"({"auto_cleanup":"10m","theme":"dark"})");
    EXPECT_FALSE(fs::exists(folders.shared() / "expired.txt"));
}

TEST_F(ApiTest, FileListTextIsWhatTheJsonLibraryWouldWriteForAnyName)
{
    // Newest first, so the order is known; invalid UTF-8 and control characters included where
    // the system lets files have such names.
    std::vector<std::string> names;
    for (const std::string name : {"plain.txt", "été 𝄞.txt", "quote\".txt", "back\\slash.txt", "tab\tand\x01.txt",
                                   "bad\xff\xc3.txt", "del\x7f.txt", "surrogate\xed\xa0\x80.txt"}) {
        if (why_no_file_named(name).empty())
            names.push_back(name);
    }
    const double now = now_seconds();
    for (std::size_t i = 0; i < names.size(); ++i) {
        write_file(folders.received() / path_from_utf8(names[i]), std::string(i * 700, 'x'));
        set_mtime(folders.received() / path_from_utf8(names[i]), now - 1.25 * static_cast<double>(i + 1));
    }
    const std::string body = get("/api/files").body();
    const json listing = json::parse(body);  // throws on anything that is not valid JSON

    json expected = json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const json& listed = listing["received_files"][i];
        expected.push_back({{"name", names[i]}, {"size", i * 700}, {"size_label", listed["size_label"]},
                            {"mtime", listed["mtime"]}});
    }
    EXPECT_EQ(body, R"({"received_files":)" + json_text(expected) + R"(,"shared_files":[],"config":)" +
                        R"({"auto_cleanup":"10m"}})");
    const auto broken = std::find(names.begin(), names.end(), "bad\xff\xc3.txt");
    if (broken != names.end()) {
        EXPECT_EQ(listing["received_files"][broken - names.begin()]["name"], "bad\uFFFD\uFFFD.txt");
    }
}

TEST_F(ApiTest, SettingsAreReadWithoutCleanup)
{
    write_file(folders.shared() / "old.txt", "x");
    set_mtime(folders.shared() / "old.txt", 1000);
    HttpReply reply = get("/api/settings");
    EXPECT_EQ(reply.body(), R"({"auto_cleanup":"10m"})");
    EXPECT_TRUE(fs::exists(folders.shared() / "old.txt"));
}

TEST_F(ApiTest, SettingsChanges)
{
    struct Case {
        std::string body;
        http::status status;
        std::string answer;  // the whole answer body
        std::string saved;   // the key in the file afterwards
    };
    const std::string invalid = R"({"detail":"Invalid cleanup setting.","code":"invalid_setting"})";
    const std::string not_json = R"({"detail":"The request body is not valid JSON."})";
    const std::vector<Case> cases = {
        {R"({})", http::status::ok, R"({"status":"ok","config":{"auto_cleanup":"1h","x":1}})", "1h"},
        {R"({"auto_cleanup": "30m"})", http::status::ok, R"({"status":"ok","config":{"auto_cleanup":"30m","x":1}})", "30m"},
        {R"({"shared_retention": "never", "other": 5})", http::status::ok,
         R"({"status":"ok","config":{"auto_cleanup":"never","x":1}})", "never"},
        {R"({"auto_cleanup": "1h", "shared_retention": "24h"})", http::status::ok,
         R"({"status":"ok","config":{"auto_cleanup":"24h","x":1}})", "24h"},
        {R"({"auto_cleanup": "1h", "shared_retention": "2h"})", http::status::bad_request, invalid, "1h"},
        {R"({"auto_cleanup": "10M"})", http::status::bad_request, invalid, "1h"},
        {R"({"auto_cleanup": 600})", http::status::bad_request, invalid, "1h"},
        {R"({"auto_cleanup": null})", http::status::bad_request, invalid, "1h"},
        {R"({"shared_retention": ["1h"]})", http::status::bad_request, invalid, "1h"},
        {R"({"auto_cleanup": "30m", "auto_cleanup": "24h"})", http::status::ok,
         R"({"status":"ok","config":{"auto_cleanup":"24h","x":1}})", "24h"},
        {R"({"auto_cleanup")", http::status::bad_request, not_json, "1h"},
        {"", http::status::bad_request, not_json, "1h"},
        {R"(["1h"])", http::status::bad_request, R"({"detail":"The request body must be a JSON object."})", "1h"},
        // One object and nothing after it: the JSON reader would stop at a NUL byte.
        {std::string(R"({"auto_cleanup": "30m"})") + '\0' + "garbage", http::status::bad_request, not_json, "1h"},
        {std::string(R"({"auto_cleanup": "30m"})") + '\0' + R"({"auto_cleanup": "never"})", http::status::bad_request,
         not_json, "1h"},
        {R"({"auto_cleanup": "30m"}{"auto_cleanup": "never"})", http::status::bad_request, not_json, "1h"},
        {R"({"auto_cleanup": "30m"} x)", http::status::bad_request, not_json, "1h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        save_config(folders, json{{"auto_cleanup", "1h"}, {"x", 1}});
        HttpReply reply = post("/api/settings", c.body, JSON_TYPE);
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply[http::field::content_type], "application/json");
        EXPECT_EQ(reply.body(), c.answer);
        EXPECT_EQ(load_config(folders)["auto_cleanup"], c.saved);
    }
}

TEST_F(ApiTest, SettingsBodyIsJsonWhateverTheContentType)
{
    HttpReply reply = post("/api/settings", R"({"auto_cleanup": "24h"})", {{"Content-Type", "text/plain"}});
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(load_config(folders)["auto_cleanup"], "24h");
}

TEST_F(ApiTest, ShorterRetentionCleansBothFoldersBeforeTheAnswer)
{
    save_config(folders, json{{"auto_cleanup", "24h"}});
    const double now = now_seconds();
    for (const auto& folder : {folders.received(), folders.shared()}) {
        write_file(folder / "old.bin", "o");
        write_file(folder / "fresh.bin", "f");
        set_mtime(folder / "old.bin", now - 601);
        set_mtime(folder / "fresh.bin", now - 590);
    }
    ASSERT_EQ(post("/api/settings", R"({"auto_cleanup": "never"})").result(), http::status::ok);
    EXPECT_TRUE(fs::exists(folders.shared() / "old.bin"));

    ASSERT_EQ(post("/api/settings", R"({"auto_cleanup": "10m"})").result(), http::status::ok);
    for (const auto& folder : {folders.received(), folders.shared()}) {
        EXPECT_FALSE(fs::exists(folder / "old.bin"));
        EXPECT_TRUE(fs::exists(folder / "fresh.bin"));
    }
}

TEST_F(ApiTest, RemovedTransferFolderGivesTheGenericFailure)
{
    fs::remove_all(folders.shared());
    expect_api_error(get("/api/files"), http::status::internal_server_error, R"("Internal Server Error")");
    EXPECT_EQ(get("/api/settings").result(), http::status::ok);
}
