#include <chrono>
#include <filesystem>
#include <future>
#include <set>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

namespace {

const std::string SECRET = "secret outside the data folder";

class HostileRequestTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        write_file(temp / "secret.txt", SECRET);
        write_file(folders.shared() / "small.txt", "0123456789abcdefghijklmnopqrstuv");
        save_config(folders, Settings{{"auto_cleanup", "24h"}});
        outside_before = listing(temp);
    }

    // Everything under `folder` but the data folder, which the server may change.
    std::set<std::string> listing(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().string().starts_with(folders.root().string()))
                continue;
            names.insert(entry.path().string());
        }
        return names;
    }

    // The server still answers a plain request at once.
    void expect_still_serving()
    {
        auto answer = std::async(std::launch::async, [this] { return get("/").result(); });
        ASSERT_EQ(answer.wait_for(1s), std::future_status::ready);
        EXPECT_EQ(answer.get(), http::status::ok);
    }

    std::set<std::string> outside_before;
};

std::string form(const std::string& body)
{
    return "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + MULTIPART_TYPE +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string part(const std::string& disposition, const std::string& content = "x")
{
    return "--XyZbOuNdArY\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content + "\r\n";
}

std::string settings(const std::string& body)
{
    return "POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string get_request(const std::string& target, const std::string& headers = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

}  // namespace

TEST_F(HostileRequestTest, TableOfHostileRequests)
{
    std::string many_headers;
    for (int i = 0; i < 10000; ++i)
        many_headers += "X-" + std::to_string(i) + ": y\r\n";
    std::string many_ranges = "Range: bytes=0-0";
    for (int i = 1; i < 200; ++i)
        many_ranges += "," + std::to_string(i) + "-" + std::to_string(i);
    std::string many_fields;
    for (int i = 0; i < 3000; ++i)
        many_fields += part("name=\"field" + std::to_string(i) + "\"");

    const std::string end = "--XyZbOuNdArY--\r\n";
    struct Case {
        std::string what;
        std::string request;
        http::status status;
    };
    const std::vector<Case> cases = {
        {"traversal", get_request("/download/shared/..%2f..%2f..%2fsecret.txt"), http::status::not_found},
        {"backslashes", get_request("/download/shared/..%5c..%5c..%5csecret.txt"), http::status::not_found},
        {"drive", get_request("/download/shared/C:%5cWindows%5cwin.ini"), http::status::not_found},
        {"unc", get_request("/download/shared/%5c%5chost%5cshare%5cx"), http::status::not_found},
        {"double encoded", get_request("/download/shared/%252e%252e%252fsecret.txt"), http::status::not_found},
        {"overlong utf-8", get_request("/download/shared/%c0%ae%c0%ae%c0%afsecret.txt"), http::status::not_found},
        {"nul", get_request("/download/shared/small.txt%00.jpg"), http::status::not_found},
        {"fullwidth", get_request("/download/shared/%EF%BC%8E%EF%BC%8E%EF%BC%8Fsecret.txt"), http::status::not_found},
        {"device", get_request("/download/shared/COM1%20"), http::status::not_found},
        {"stream", get_request("/download/shared/small.txt::$DATA"), http::status::not_found},
        {"long path", get_request("/" + std::string(9000, 'a')), http::status::not_found},
        {"long name", get_request("/download/shared/" + std::string(3000, 'a')), http::status::not_found},
        {"request line without end", "GET /" + std::string(100000, 'a'), http::status::request_header_fields_too_large},
        {"10 000 header lines", get_request("/", many_headers), http::status::request_header_fields_too_large},
        {"negative length", settings("{}").replace(settings("{}").find("Length: 2"), 9, "Length: -2"),
         http::status::bad_request},
        {"non-numeric length", settings("{}").replace(settings("{}").find("Length: 2"), 9, "Length: 2x"),
         http::status::bad_request},
        {"length and chunked",
         "POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n"
         "2\r\n{}\r\n0\r\n\r\n",
         http::status::bad_request},
        {"two lengths", "POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}",
         http::status::bad_request},
        {"range past the end", get_request("/download/shared/small.txt", "Range: bytes=1000-\r\n"),
         http::status::range_not_satisfiable},
        {"range too long", get_request("/download/shared/small.txt", "Range: bytes=0-999999\r\n"),
         http::status::partial_content},
        {"200 ranges", get_request("/download/shared/small.txt", many_ranges + "\r\n"), http::status::ok},
        {"reversed range", get_request("/download/shared/small.txt", "Range: bytes=9-2\r\n"), http::status::ok},
        {"garbage range", get_request("/download/shared/small.txt", "Range: bytes=--,\r\n"), http::status::ok},
        {"no boundary",
         "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data\r\n"
         "Content-Length: 1\r\n\r\nx",
         http::status::bad_request},
        {"unterminated part", form(part("name=\"files\"; filename=\"a.txt\"")), http::status::bad_request},
        {"20 KB part header", form(part("name=\"files\"; filename=\"" + std::string(20000, 'h') + "\"") + end),
         http::status::bad_request},
        {"garbage after boundary", form("--XyZbOuNdArYjunk\r\n\r\nx\r\n" + end), http::status::bad_request},
        {"3000 fields", form(many_fields + part("name=\"files\"; filename=\"last.txt\"") + end), http::status::ok},
        {"only filename*", form(part("name=\"files\"; filename*=UTF-8''a.txt") + end),
         http::status::unprocessable_entity},
        {"json {", settings("{"), http::status::bad_request},
        {"deep nesting", settings(std::string(60000, '[')), http::status::bad_request},
        {"100 000 nested [", settings(std::string(100000, '[')), http::status::payload_too_large},
        {"invalid utf-8", settings("{\"auto_cleanup\": \"1h\xFF\"}"), http::status::bad_request},
        {"10 MB body", settings(std::string(10 << 20, ' ')), http::status::payload_too_large},
        {"wrong type", settings(R"({"auto_cleanup": 3600})"), http::status::bad_request},
        {"cleanup key in other case", settings(R"({"shared_retention": "NEVER"})"), http::status::bad_request},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpReply reply = raw_request(port, c.request);
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply.body().find(SECRET), std::string::npos);
        expect_still_serving();
    }
    EXPECT_EQ(listing(temp), outside_before);
    EXPECT_EQ(load_config(folders)["auto_cleanup"], "24h");
    // Only the one named file of the 3000 fields was stored.
    EXPECT_EQ(std::distance(fs::directory_iterator(folders.received()), fs::directory_iterator()), 1);
}

TEST_F(HostileRequestTest, FloodsOfSlowAndIdleConnections)
{
    // Room for 564 connections at both ends of loopback.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 2048 && files.rlim_max >= 2048) {
        files.rlim_cur = 2048;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const auto open_descriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    // Each of the server's event loops makes its own descriptors with its first connection.
    for (int i = 0; i < 8; ++i)
        expect_still_serving();
    const auto baseline = open_descriptors();
    {
        net::io_context ioc;
        std::vector<tcp::socket> clients;
        for (int i = 0; i < 564; ++i) {
            clients.emplace_back(ioc);
            clients.back().connect({net::ip::make_address("127.0.0.1"), port});
            // The first 64 drip the start of a request; the rest say nothing at all.
            if (i < 64)
                net::write(clients.back(), net::buffer(std::string("GET / HTTP/1.1\r\nHo")));
        }
        expect_still_serving();
        EXPECT_EQ(get("/api/files").result(), http::status::ok);
    }
    // The server lets go of every connection once the clients have gone.
    EXPECT_TRUE(wait_until([&] { return open_descriptors() <= baseline + 2; }, 5s)) << open_descriptors() << " open, " << baseline << " before";
}

namespace {

// The same server with timeouts of a second and room for eight connections, so that what
// happens when they run out can be seen quickly.
class TightLimitsTest : public ServerTest {
protected:
    TightLimitsTest() { limits = ServerLimits{1000ms, 1000ms, 8}; }

    // Whether the server closed `socket` within `within`.
    static bool closed_within(tcp::socket& socket, std::chrono::milliseconds within)
    {
        timeval timeout{static_cast<time_t>(within.count() / 1000), static_cast<suseconds_t>(within.count() % 1000 * 1000)};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char byte;
        boost::system::error_code ec;
        for (;;) {
            socket.read_some(net::buffer(&byte, 1), ec);
            if (ec == net::error::eof || ec == net::error::connection_reset)
                return true;
            if (ec)
                return false;  // the receive timeout: still open
        }
    }
};

}  // namespace

TEST_F(TightLimitsTest, ShortBodiesAndDrippedHeadersAreDroppedAfterTheTimeout)
{
    net::io_context ioc;
    tcp::socket short_body(ioc), drip(ioc);
    short_body.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(short_body, net::buffer(std::string("POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                   "Content-Length: 100\r\n\r\n{\"auto_cleanup\"")));
    drip.connect({net::ip::make_address("127.0.0.1"), port});
    for (char c : std::string("GET / HT")) {
        net::write(drip, net::buffer(&c, 1));
        std::this_thread::sleep_for(150ms);
    }
    EXPECT_TRUE(closed_within(short_body, 2500ms));
    EXPECT_TRUE(closed_within(drip, 2500ms));
    // The settings change never arrived whole, so it never ran.
    EXPECT_FALSE(fs::exists(folders.config_file()));
}

TEST_F(TightLimitsTest, ConnectionsBeyondTheCapAreTurnedAway)
{
    net::io_context ioc;
    std::vector<tcp::socket> idle;
    for (int i = 0; i < 8; ++i) {
        idle.emplace_back(ioc);
        idle.back().connect({net::ip::make_address("127.0.0.1"), port});
    }
    std::this_thread::sleep_for(100ms);
    tcp::socket extra(ioc);
    extra.connect({net::ip::make_address("127.0.0.1"), port});
    EXPECT_TRUE(closed_within(extra, 1000ms));
    idle.clear();
    EXPECT_TRUE(wait_until([&] {
        try {
            return get("/").result() == http::status::ok;
        } catch (...) {
            return false;
        }
    }, 3000ms));
}
