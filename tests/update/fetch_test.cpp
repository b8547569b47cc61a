#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/canned_http_server.h"
#include "update/update_fetch.h"

using Kind = UpdateFetchError::Kind;
using namespace std::chrono_literals;

namespace {

// The fetch's outcome as (kind, text), or ("ok", document) on success.
std::pair<std::string, std::string> outcome(const std::string& url, std::chrono::milliseconds timeout = 2000ms)
{
    try {
        return {"ok", fetch_update_info(url, timeout).dump()};
    } catch (const UpdateFetchError& e) {
        return {e.kind == Kind::connection ? "connection" : "other", e.what()};
    }
}

const std::string DOCUMENT = R"({"latest_version": "1.0.1", "update_page": "https://example.org/u"})";

}  // namespace

TEST(FetchUpdateInfo, OutcomesOverPlainHttp)
{
    CannedHttpServer server({
        {"/ok", CannedHttpServer::response("200 OK", DOCUMENT)},
        {"/moved", CannedHttpServer::response("302 Found", "", "Location: /ok\r\n")},
        {"/array", CannedHttpServer::response("200 OK", R"(["1.0.1"])")},
        {"/text", CannedHttpServer::response("200 OK", R"("1.0.1")")},
        {"/latin1", CannedHttpServer::response("200 OK", "{\"message\": \"caf\xE9\"}")},
        {"/broken", CannedHttpServer::response("200 OK", "{\"latest_version\": ")},
        {"/missing", CannedHttpServer::response("404 Not Found", "gone")},
        {"/error", CannedHttpServer::response("503 Service Unavailable", "")},
    });
    struct Case {
        std::string path, kind, text;
    };
    const std::vector<Case> cases = {
        {"/ok", "ok", R"({"latest_version":"1.0.1","update_page":"https://example.org/u"})"},
        {"/moved", "ok", R"({"latest_version":"1.0.1","update_page":"https://example.org/u"})"},
        {"/array", "other", "Invalid update information."},
        {"/text", "other", "Invalid update information."},
        {"/latin1", "other", "The update information is not UTF-8 text."},
        {"/missing", "connection", "The server answered 404 Not Found."},
        {"/error", "connection", "The server answered 503 Service Unavailable."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto [kind, text] = outcome(server.url(c.path));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(outcome(server.url("/broken")).first, "other");

    const std::string request = server.requests().front();
    EXPECT_NE(request.find("User-Agent: Tandrel-Free/1.0.0\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("Cache-Control: no-cache\r\n"), std::string::npos) << request;
}

TEST(FetchUpdateInfo, SilentServerTimesOutWhileWaitingForTheAnswer)
{
    CannedHttpServer server({{"/slow", CannedHttpServer::SILENT}});
    const auto start = std::chrono::steady_clock::now();
    const auto [kind, text] = outcome(server.url("/slow"), 300ms);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(kind, "other");
    EXPECT_EQ(text, "The update server did not answer within 0.3 seconds.");
    EXPECT_GE(waited, 250ms);
}

TEST(FetchUpdateInfo, RefusedPortIsAConnectionFailure)
{
    unsigned short port;
    {
        CannedHttpServer closed({});
        port = closed.port();
    }
    EXPECT_EQ(outcome("http://127.0.0.1:" + std::to_string(port) + "/").first, "connection");
}

TEST(FetchUpdateInfo, UntrustedCertificateIsAConnectionFailure)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tandrel-tls-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                           " -out " + cert + " >/dev/null 2>&1")
                              .c_str()),
              0);
    unsigned short port;
    {
        CannedHttpServer probe({});
        port = probe.port();
    }
    const std::string command = "openssl s_server -quiet -accept 127.0.0.1:" + std::to_string(port) + " -cert " +
                                cert + " -key " + key + " -www >/dev/null 2>&1 & echo $!";
    FILE* pipe = popen(command.c_str(), "r");
    int pid = 0;
    ASSERT_EQ(fscanf(pipe, "%d", &pid), 1);
    pclose(pipe);
    std::this_thread::sleep_for(500ms);

    const auto [kind, text] = outcome("https://127.0.0.1:" + std::to_string(port) + "/update.json");
    kill(pid, SIGKILL);
    fs::remove_all(dir);
    EXPECT_EQ(kind, "connection") << text;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Loopback must not go through a proxy the machine may name.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
