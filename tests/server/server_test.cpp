#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <gtest/gtest.h>

#include "server/routes.h"
#include "server/error_answers.h"
#include "support/test_server.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

namespace {

Response echo_param(const Request& request)
{
    return text_response(http::status::ok, "text/plain", request.params.at(0));
}

Response refuse(const Request&) { throw HttpError(http::status::bad_request, "Invalid cleanup setting."); }

Response fail(const Request&) { throw std::runtime_error("secret cause /home/user"); }

Response refuse_with_markup(const Request&) { throw HttpError(http::status::bad_request, "<b>bad</b> & \"worse\""); }

class CoreServerTest : public ServerTest {
protected:
    void add_test_routes(Router& router) override
    {
        router.add(http::verb::get, "/test/echo/{name}", echo_param);
        router.add(http::verb::get, "/test/refuse", refuse);
        router.add(http::verb::get, "/test/fail", fail);
        router.add_page("/test/page/fail", fail);
        router.add_page("/test/page/refuse", refuse_with_markup);
    }

    tcp::socket connect()
    {
        tcp::socket socket(ioc);
        socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
        return socket;
    }

    net::io_context ioc;
};

}  // namespace

TEST_F(CoreServerTest, RootAnswersTheStatusText)
{
    HttpReply reply = get("/");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply.body(), "Tandrel Free v1.0.0 is running. Open the app window on your PC.");
    EXPECT_EQ(reply[http::field::content_type], "text/html; charset=utf-8");
    EXPECT_EQ(reply.count(http::field::server), 0u);
    // A query string does not change the path.
    EXPECT_EQ(get("/?x=1").result(), http::status::ok);
}

TEST_F(CoreServerTest, HeadAnswersLikeGetWithoutTheBody)
{
    HttpReply reply = http_request(port, http::verb::head, "/");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply[http::field::content_length], "63");
    EXPECT_EQ(reply.body(), "");
}

TEST_F(CoreServerTest, PathsAndMethodsOutsideTheTable)
{
    struct Case {
        http::verb method;
        std::string target;
        http::status status;
        std::string body;
    };
    const std::string not_found = R"({"detail":"Not Found"})";
    const std::string not_allowed = R"({"detail":"Method Not Allowed"})";
    const std::vector<Case> cases = {
        {http::verb::get, "/nothing", http::status::not_found, not_found},
        {http::verb::get, "/phone/", http::status::not_found, not_found},
        {http::verb::get, "/api%2Ffiles", http::status::not_found, not_found},
        {http::verb::get, "/download/shared", http::status::not_found, not_found},
        {http::verb::get, "/download", http::status::not_found, not_found},
        {http::verb::post, "/", http::status::method_not_allowed, not_allowed},
        {http::verb::put, "/api/settings", http::status::method_not_allowed, not_allowed},
        {http::verb::get, "/upload/iphone-to-pc", http::status::method_not_allowed, not_allowed},
        {http::verb::delete_, "/download/received/x", http::status::method_not_allowed, not_allowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpReply reply = http_request(port, c.method, c.target);
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply[http::field::content_type], "application/json");
        EXPECT_EQ(reply.body(), c.body);
    }
}

TEST_F(CoreServerTest, PathParametersArePercentDecodedOnceAsOneSegment)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/test/echo/plain.txt", "plain.txt"},
        {"/test/echo/a%20b%C3%A9.txt", "a b\xC3\xA9.txt"},
        {"/test/echo/..%2F..%2Fetc%2Fpasswd", "../../etc/passwd"},
        {"/test/echo/%252e", "%2e"},
    };
    for (const auto& [target, param] : cases) {
        HttpReply reply = get(target);
        EXPECT_EQ(reply.result(), http::status::ok) << target;
        EXPECT_EQ(reply.body(), param) << target;
    }
}

TEST_F(CoreServerTest, HandlerFailuresBecomeTheirAnswerAndServingGoesOn)
{
    HttpReply refused = get("/test/refuse");
    EXPECT_EQ(refused.result(), http::status::bad_request);
    EXPECT_EQ(refused.body(), R"({"detail":"Invalid cleanup setting."})");

    HttpReply failed = get("/test/fail");
    EXPECT_EQ(failed.result(), http::status::internal_server_error);
    expect_api_error(failed, http::status::internal_server_error, R"("Internal Server Error")");
    EXPECT_EQ(failed.body().find("secret"), std::string::npos);
    for (const auto& field : failed)
        EXPECT_EQ(std::string(field.value()).find("secret"), std::string::npos);

    EXPECT_EQ(get("/").result(), http::status::ok);
}

TEST_F(CoreServerTest, FailuresAnswerInTheFormatOfTheirRoute)
{
    const HeaderList rebound = {{"Host", "evil.example"}};
    struct Case {
        std::string target;
        HeaderList headers;
        http::status status;
        std::string text;  // the page's heading, or the API's detail as JSON
        bool page;
    };
    const std::vector<Case> cases = {
        {"/test/page/fail", {}, http::status::internal_server_error, "Internal Server Error", true},
        {"/test/page/refuse", {}, http::status::bad_request, "&lt;b&gt;bad&lt;/b&gt; &amp; &quot;worse&quot;", true},
        {"/phone", rebound, http::status::forbidden, "Forbidden", true},
        {"/download/received/missing.txt", {}, http::status::not_found, "File not found", true},
        {"/test/fail", {}, http::status::internal_server_error, R"("Internal Server Error")", false},
        {"/test/refuse", {}, http::status::bad_request, R"("Invalid cleanup setting.")", false},
        {"/api/files", rebound, http::status::forbidden, R"("Forbidden")", false},
        // Without a route, the API's format.
        {"/phone/missing", {}, http::status::not_found, R"("Not Found")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const HttpReply reply = get(c.target, c.headers);
        if (c.page)
            expect_error_page(reply, c.status, c.text);
        else
            expect_api_error(reply, c.status, c.text);
        EXPECT_EQ(reply.body().find("secret"), std::string::npos);
    }
}

TEST_F(CoreServerTest, KeepAliveServesSeveralRequestsOnOneConnection)
{
    tcp::socket socket = connect();
    boost::beast::flat_buffer buffer;
    for (const char* target : {"/", "/nothing", "/api/settings"}) {
        http::request<http::empty_body> request{http::verb::get, target, 11};
        request.set(http::field::host, "127.0.0.1");
        http::write(socket, request);
        HttpReply reply;
        http::read(socket, buffer, reply);
        EXPECT_TRUE(reply.keep_alive()) << target;
    }
}

TEST_F(CoreServerTest, MalformedAndOversizedRequests)
{
    struct Case {
        std::string request;
        http::status status;
    };
    const std::string json_type = "Content-Type: application/json\r\n";
    const std::vector<Case> cases = {
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n",
         http::status::request_header_fields_too_large},
        {"POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, ' '),
         http::status::payload_too_large},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -1\r\n\r\n", http::status::bad_request},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", http::status::bad_request},
        {"GARBAGE\r\n\r\n", http::status::bad_request},
        {"GET http://elsewhere/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", http::status::ok},
        {"GET * HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", http::status::bad_request},
        // An HTTP/1.1 request names its host exactly once; HTTP/1.0 may leave it out.
        {"GET / HTTP/1.1\r\n\r\n", http::status::bad_request},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: 127.0.0.1\r\n\r\n", http::status::bad_request},
        {"POST /api/settings HTTP/1.1\r\nContent-Length: 24\r\n\r\n{\"auto_cleanup\": \"never\"}",
         http::status::bad_request},
        {"GET / HTTP/1.0\r\n\r\n", http::status::ok},
        {"POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
         http::status::unsupported_media_type},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.substr(0, 60));
        EXPECT_EQ(raw_request(port, c.request).result(), c.status);
    }
    EXPECT_EQ(get("/").result(), http::status::ok);
}

TEST_F(CoreServerTest, ChunkedRequestBodiesAreRead)
{
    const std::string request =
        "POST /api/settings HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
        "9\r\n{\"auto_cl\r\n10\r\neanup\": \"30m\"}  \r\n0\r\n\r\n";
    HttpReply reply = raw_request(port, request);
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply.body(), R"({"status":"ok","config":{"auto_cleanup":"30m"}})");
}

// A client that sends its header a byte at a time, or stalls in the middle of an upload, holds
// only its own connection.
TEST_F(CoreServerTest, SlowAndStalledClientsDoNotHoldUpOthers)
{
    tcp::socket drip = connect();
    net::write(drip, net::buffer(std::string("GET / HTTP/1.1\r\nHo")));
    tcp::socket stalled = connect();
    const std::string body = multipart_body({{"files", "big.bin", std::string(100000, 'x')}});
    const std::string head = "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + MULTIPART_TYPE +
                             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    net::write(stalled, net::buffer(head + body.substr(0, 50000)));

    auto answered = std::async(std::launch::async, [this] { return get("/api/files").result(); });
    ASSERT_EQ(answered.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(answered.get(), http::status::ok);
}

TEST(HttpServer, StopEndsServingAndTheServerCanBeStoppedBeforeItServes)
{
    Router app;
    app.add(http::verb::get, "/", root);
    HttpServer early{app, "127.0.0.1", 0};
    early.request_stop();
    early.listen();
    early.serve();  // returns at once

    HttpServer server{app, "127.0.0.1", 0};
    server.listen();
    std::thread thread([&] { server.serve(); });
    EXPECT_EQ(http_request(server.port(), http::verb::get, "/").result(), http::status::ok);
    server.request_stop();
    thread.join();
}

TEST(HttpServer, ListenFailsWhenThePortIsTaken)
{
    Router app;
    HttpServer holder{app, "127.0.0.1", 0};
    holder.listen();
    HttpServer second{app, "127.0.0.1", holder.port()};
    EXPECT_THROW(second.listen(), boost::system::system_error);
}
