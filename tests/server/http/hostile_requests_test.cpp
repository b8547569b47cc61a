#include <chrono>
#include <filesystem>
#include <future>
#include <set>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <gtest/gtest.h>

#include "core/platform/platform.h"
#include "core/store/settings.h"
#include "support/open_handles.h"
#include "support/socket_waits.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using tcp = net::ip::tcp;
namespace beast = boost::beast;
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

namespace {

// A client socket connected to the server on loopback from `source`, one of 127.0.0.0/8,
// which all reach this machine: many clients of a network on one host.
tcp::socket connect_from(net::io_context& ioc, const std::string& source, unsigned short port)
{
    tcp::socket socket(ioc);
    socket.open(tcp::v4());
    socket.bind({net::ip::make_address(source), 0});
    socket.connect({net::ip::make_address("127.0.0.1"), port});
    return socket;
}

}  // namespace

TEST_F(HostileRequestTest, FloodsOfSlowAndIdleConnections)
{
    // Room for 564 connections at both ends of loopback, as the program makes itself.
    platform::raise_open_file_limit();
    // Each of the server's event loops makes its own descriptors with its first connection.
    for (int i = 0; i < 8; ++i)
        expect_still_serving();
    const auto baseline = open_handles();
    {
        net::io_context ioc;
        std::vector<tcp::socket> clients;
        for (int i = 0; i < 564; ++i) {
            // 30 from each of 19 addresses, within the limit of each.
            clients.push_back(connect_from(ioc, "127.0.1." + std::to_string(1 + i / 30), port));
            // The first 64 drip the start of a request; the rest say nothing at all.
            if (i < 64)
                net::write(clients.back(), net::buffer(std::string("GET / HTTP/1.1\r\nHo")));
        }
        expect_still_serving();
        EXPECT_EQ(get("/api/files").result(), http::status::ok);
    }
    // The server lets go of every connection once the clients have gone.
    EXPECT_TRUE(wait_until([&] { return open_handles() <= baseline + 2; }, 5s)) << open_handles() << " open, " << baseline << " before";
}

namespace {

// The same server with every limit shortened to about a second and room for eight
// connections, four from one address, so that what happens at the limits shows quickly.
class TightLimitsTest : public ServerTest {
protected:
    TightLimitsTest()
    {
        limits.header_timeout = 1000ms;
        limits.header_extension = 500ms;
        limits.header_extension_bytes = 100;
        limits.header_max = 2000ms;
        limits.idle_timeout = 500ms;
        limits.min_transfer_bytes = 8 * 1024;
        limits.transfer_window = 1000ms;
        limits.max_connections_per_address = 4;
        limits.max_connections = 8;
    }

    // Whether the server closed `socket` within `within`; what it sent before is skipped.
    static bool closed_within(tcp::socket& socket, std::chrono::milliseconds within)
    {
        const auto end = std::chrono::steady_clock::now() + within;
        std::vector<char> skipped(64 * 1024);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left <= 0ms || !readable_within(socket, left))
                return false;  // still open
            boost::system::error_code ec;
            socket.read_some(net::buffer(skipped), ec);
            if (ec)
                return true;  // the end, or a reset
        }
    }

    bool serves_plain_request()
    {
        try {
            return get("/").result() == http::status::ok;
        } catch (...) {
            return false;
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

TEST_F(TightLimitsTest, AHeaderThatKeepsArrivingEarnsTimeUpToTheCap)
{
    // 100 bytes every 300 ms earn 500 ms each: past the first second, short of the cap.
    const std::string pad = "X-Pad: " + std::string(91, 'p') + "\r\n";
    ASSERT_EQ(pad.size(), 100u);
    net::io_context ioc;
    tcp::socket earning(ioc);
    earning.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(earning, net::buffer(std::string("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")));
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(300ms);
        net::write(earning, net::buffer(pad));
    }
    net::write(earning, net::buffer(std::string("\r\n")));
    http::response<http::string_body> reply;
    beast::flat_buffer buffer;
    http::read(earning, buffer, reply);
    EXPECT_EQ(reply.result(), http::status::ok);

    // The same pace for longer meets the cap of two seconds.
    tcp::socket capped(ioc);
    capped.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(capped, net::buffer(std::string("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")));
    boost::system::error_code ec;
    const auto start = std::chrono::steady_clock::now();
    while (!ec && std::chrono::steady_clock::now() - start < 3500ms) {
        std::this_thread::sleep_for(300ms);
        net::write(capped, net::buffer(pad), ec);
    }
    EXPECT_TRUE(ec || closed_within(capped, 500ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
}

TEST_F(TightLimitsTest, AnIdleKeptAliveConnectionIsClosed)
{
    net::io_context ioc;
    tcp::socket client(ioc);
    client.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(client, net::buffer(get_request("/")));
    http::response<http::string_body> reply;
    beast::flat_buffer buffer;
    http::read(client, buffer, reply);
    ASSERT_TRUE(reply.keep_alive());
    const auto answered = std::chrono::steady_clock::now();
    EXPECT_TRUE(closed_within(client, 1500ms));
    EXPECT_GE(std::chrono::steady_clock::now() - answered, 400ms);
}

TEST_F(TightLimitsTest, OneAddressCannotTakeMoreThanItsShare)
{
    net::io_context ioc;
    std::vector<tcp::socket> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(connect_from(ioc, "127.0.2.1", port));
    tcp::socket fifth = connect_from(ioc, "127.0.2.1", port);
    EXPECT_TRUE(closed_within(fifth, 300ms)) << "turned away at once, not at the header timeout";
    EXPECT_TRUE(serves_plain_request()) << "other addresses are still served";
    for (auto& socket : held)
        EXPECT_FALSE(closed_within(socket, 10ms));
}

TEST_F(TightLimitsTest, AFullServerClosesTheOldestSilentConnectionToServeANewOne)
{
    net::io_context ioc;
    std::vector<tcp::socket> silent;
    for (int i = 0; i < 8; ++i) {
        silent.push_back(connect_from(ioc, "127.0.3." + std::to_string(1 + i / 4), port));
        std::this_thread::sleep_for(20ms);  // each older than the next
    }
    EXPECT_TRUE(serves_plain_request());
    EXPECT_TRUE(closed_within(silent.front(), 300ms));
    for (std::size_t i = 2; i < silent.size(); ++i)
        EXPECT_FALSE(closed_within(silent[i], 10ms)) << i;
}

TEST_F(TightLimitsTest, TransfersThatKeepMovingAreNeverClosedAndSlowOnesAre)
{
    // Eight uploads fill the server; seven send 2 KiB every 100 ms, well above 8 KiB a second,
    // and one trickles.
    net::io_context ioc;
    const std::string head = "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                             MULTIPART_TYPE + "\r\nContent-Length: 10000000\r\n\r\n" +
                             "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"files\"; filename=\"a.bin\"\r\n\r\n";
    std::vector<tcp::socket> uploads;
    for (int i = 0; i < 7; ++i) {
        uploads.push_back(connect_from(ioc, "127.0.4." + std::to_string(1 + i / 4), port));
        net::write(uploads.back(), net::buffer(head));
    }
    tcp::socket trickle = connect_from(ioc, "127.0.4.2", port);  // 100 bytes each time: 1 KB a second
    net::write(trickle, net::buffer(head));
    const std::string piece(2048, 'u');
    const auto send_round = [&] {
        for (auto& upload : uploads)
            net::write(upload, net::buffer(piece));
        boost::system::error_code ignored;
        net::write(trickle, net::buffer(piece.data(), 100), ignored);
    };
    for (int round = 0; round < 5; ++round) {
        send_round();
        std::this_thread::sleep_for(100ms);
    }
    // Full of transfers that keep up, but the trickle falls behind: the newcomer takes its place.
    EXPECT_TRUE(serves_plain_request());
    EXPECT_TRUE(closed_within(trickle, 10ms));

    // An eighth upload takes the place: now full of transfers that keep up, the server turns
    // a newcomer away, and the uploads go on for longer than a window.
    uploads.push_back(connect_from(ioc, "127.0.4.2", port));
    net::write(uploads.back(), net::buffer(head));
    for (int round = 0; round < 3; ++round) {
        send_round();
        std::this_thread::sleep_for(100ms);
    }
    tcp::socket newcomer = connect_from(ioc, "127.0.5.1", port);
    EXPECT_TRUE(closed_within(newcomer, 300ms));
    for (int round = 0; round < 15; ++round) {
        send_round();
        std::this_thread::sleep_for(100ms);
    }
    for (auto& upload : uploads)
        EXPECT_FALSE(closed_within(upload, 10ms)) << &upload - uploads.data();
}

TEST_F(TightLimitsTest, ADownloadNobodyReadsIsClosedAfterItsWindow)
{
    write_file(folders.shared() / "big.bin", std::string(32 << 20, 'b'));
    net::io_context ioc;
    tcp::socket reader(ioc);
    // A small receive buffer, so the kernel cannot take the whole file on the reader's behalf.
    reader.open(tcp::v4());
    reader.set_option(net::socket_base::receive_buffer_size(64 * 1024));
    reader.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(reader, net::buffer(get_request("/download/shared/big.bin")));
    std::this_thread::sleep_for(3000ms);
    std::size_t received = 0;
    std::vector<char> piece(1 << 20);
    boost::system::error_code ec;
    while (!ec)
        received += reader.read_some(net::buffer(piece), ec);
    EXPECT_TRUE(ec == net::error::eof || ec == net::error::connection_reset) << ec.message();
    EXPECT_LT(received, std::size_t{32 << 20});
}
