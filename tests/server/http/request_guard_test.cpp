#include <gtest/gtest.h>

#include "core/store/settings.h"
#include "server/http/request_guard.h"
#include "support/test_server.h"

TEST(RequestGuard, HostNamesThatReachThisServer)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"192.168.1.20:4862", true},
        {"10.0.0.5", true},
        {"[::1]:4862", true},
        {"[fe80::1%25eth0]:4862", true},
        {"[fe80::1%25Wi-Fi]", true},
        {"[fe80::1%eth0]:4862", true},
        {"[evil.example%25eth0]:4862", false},
        {"localhost:4862", true},
        {"LOCALHOST", true},
        {"my-pc.local:4862", true},
        {"my-pc.local.:4862", true},
        {"studio-pc:4862", true},
        {"Studio-PC", true},
        {"studio-pc.local", true},
        {"evil.example:4862", false},
        {"192.168.1.20.nip.io:4862", false},
        {".local", false},
        {"local", false},
        {"localhost.evil.example", false},
        {":4862", false},
    };
    for (const auto& [host, allowed] : cases)
        EXPECT_EQ(host_allowed(host, "studio-pc"), allowed) << host;
    EXPECT_FALSE(host_allowed("anything", ""));
}

TEST(RequestGuard, OriginMustBeThisServer)
{
    EXPECT_TRUE(origin_allowed("", "192.168.1.20:4862"));
    EXPECT_TRUE(origin_allowed("http://192.168.1.20:4862", "192.168.1.20:4862"));
    EXPECT_TRUE(origin_allowed("HTTP://My-PC.local:4862", "my-pc.local:4862"));
    EXPECT_FALSE(origin_allowed("http://192.168.1.20", "192.168.1.20:4862"));
    EXPECT_FALSE(origin_allowed("https://192.168.1.20:4862", "192.168.1.20:4862"));
    EXPECT_FALSE(origin_allowed("http://evil.example", "192.168.1.20:4862"));
    EXPECT_FALSE(origin_allowed("null", "192.168.1.20:4862"));
}

namespace {
class GuardedServerTest : public ServerTest {};
}  // namespace

TEST_F(GuardedServerTest, OtherSitesCannotPostOrReadThroughRebinding)
{
    save_config(folders, Settings{{"auto_cleanup", "24h"}});
    const std::string body = R"({"auto_cleanup": "10m"})";
    EXPECT_EQ(post("/api/settings", body, {{"Origin", "http://evil.example"}}).result(), http::status::forbidden);
    EXPECT_EQ(post("/api/settings", body, {{"Origin", "null"}}).result(), http::status::forbidden);
    EXPECT_EQ(post("/upload/iphone-to-pc", multipart_body({{"files", "x.txt", "x"}}),
                   {{"Origin", "http://evil.example"}, {"Content-Type", MULTIPART_TYPE}})
                  .result(),
              http::status::forbidden);
    EXPECT_TRUE(std::filesystem::is_empty(folders.received()));
    EXPECT_EQ(load_config(folders)["auto_cleanup"], "24h");

    HttpReply rebound = get("/api/files", {{"Host", "evil.example:4862"}});
    EXPECT_EQ(rebound.result(), http::status::forbidden);
    EXPECT_EQ(rebound.body(), R"({"detail":"Forbidden"})");

    // The page itself, opened by the address in the QR code, works as ever.
    const std::string own = "127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(get("/phone", {{"Host", own}}).result(), http::status::ok);
    EXPECT_EQ(post("/api/settings", body, {{"Host", own}, {"Origin", "http://" + own}}).result(), http::status::ok);
    EXPECT_EQ(load_config(folders)["auto_cleanup"], "10m");
}
