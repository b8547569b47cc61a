#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include "support/canned_http_server.h"
#include "support/wine.h"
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

// The HTTPS server that tls_server.sh runs beside the tests, and the certificate it presents.
struct TlsServer {
    std::string origin;  // https://127.0.0.1:<port>
    QList<QSslCertificate> certificate;
};

std::optional<TlsServer> tls_server()
{
    std::ifstream file(TANDREL_TLS_DIR "/port");
    std::string port;
    if (!(file >> port))
        return std::nullopt;
    return TlsServer{"https://127.0.0.1:" + port, QSslCertificate::fromPath(TANDREL_TLS_DIR "/cert.pem")};
}

// The system's trust store with `extra` added, for the fetches that follow.
void trust(const QList<QSslCertificate>& extra)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TEST(FetchUpdateInfo, OverHttpsOnlyATrustedCertificateIsAccepted)
{
    const auto server = tls_server();
    ASSERT_TRUE(server) << "the HTTPS server of tls_server.sh is not running";
    ASSERT_EQ(server->certificate.size(), 1);

    trust({});
    const auto [untrusted_kind, untrusted_text] = outcome(server->origin + "/update.json");
    EXPECT_EQ(untrusted_kind, "connection") << untrusted_text;

    trust(server->certificate);
    const auto [kind, text] = outcome(server->origin + "/update.json");
    trust({});
#ifdef _WIN32
    if (kind != "ok" && wine_version())
        GTEST_SKIP() << "Schannel under Wine " << wine_version() << " does not verify a certificate the test trusts: "
                     << text;
#endif
    EXPECT_EQ(kind, "ok") << text;
    EXPECT_EQ(text, R"({"latest_version":"1.0.1","update_page":"https://example.org/u"})");
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Loopback must not go through a proxy the machine may name.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
#ifdef _WIN32
        _putenv_s(name, "");
#else
        unsetenv(name);
#endif
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
