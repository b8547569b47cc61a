#include <stdexcept>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <gtest/gtest.h>

#include "server/http_server.h"
#include "server/routes.h"
#include "support/http_client.h"
#include "support/temp_home.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

Response echo_param(const Request& request)
{
    return text_response(http::status::ok, "text/plain", request.params.at(0), request.message.version(),
                         request.message.keep_alive());
}

Response refuse(const Request&) { throw HttpError::json(http::status::bad_request, "Invalid cleanup setting."); }

Response fail(const Request&) { throw std::runtime_error("secret cause /home/user"); }

// The product's routes plus a few that show how the table treats parameters and failures.
Router make_app()
{
    Router app;
    register_routes(app);
    app.add(http::verb::get, "/test/echo/{name}", echo_param);
    app.add(http::verb::get, "/test/refuse", refuse);
    app.add(http::verb::get, "/test/fail", fail);
    return app;
}

// A server on a free loopback port, running on its own thread for the test's duration.
class ServerTest : public TempHomeTest {
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        server.listen();
        port = server.port();
        thread = std::thread([this] { server.serve(); });
    }

    void TearDown() override
    {
        server.request_stop();
        thread.join();
        TempHomeTest::TearDown();
    }

    Router app = make_app();
    HttpServer server{app, "127.0.0.1", 0};
    unsigned short port = 0;
    std::thread thread;
};

}  // namespace

TEST_F(ServerTest, RootAnswersTheStatusText)
{
    HttpReply reply = http_request(port, http::verb::get, "/");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply.body(), "Tandrel Free v1.0.0 is running. Open the app window on your PC.");
    EXPECT_EQ(reply[http::field::content_type], "text/html; charset=utf-8");
    EXPECT_EQ(reply.count(http::field::server), 0u);
    // A query string does not change the path.
    EXPECT_EQ(http_request(port, http::verb::get, "/?x=1").result(), http::status::ok);
}

TEST_F(ServerTest, PathsAndMethodsOutsideTheTable)
{
    struct Case {
        http::verb method;
        std::string target;
        http::status status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {http::verb::get, "/nothing", http::status::not_found, R"({"detail":"Not Found"})"},
        {http::verb::get, "/test/echo", http::status::not_found, R"({"detail":"Not Found"})"},
        {http::verb::get, "/test/echo/a/b", http::status::not_found, R"({"detail":"Not Found"})"},
        {http::verb::post, "/", http::status::method_not_allowed, R"({"detail":"Method Not Allowed"})"},
        {http::verb::head, "/", http::status::method_not_allowed, R"({"detail":"Method Not Allowed"})"},
        {http::verb::delete_, "/test/echo/x", http::status::method_not_allowed, R"({"detail":"Method Not Allowed"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpReply reply = http_request(port, c.method, c.target);
        EXPECT_EQ(reply.result(), c.status);
        EXPECT_EQ(reply[http::field::content_type], "application/json");
        if (c.method != http::verb::head) {
            EXPECT_EQ(reply.body(), c.body);
        }
    }
}

TEST_F(ServerTest, PathParametersArePercentDecodedAsOneSegment)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/test/echo/plain.txt", "plain.txt"},
        {"/test/echo/a%20b%C3%A9.txt", "a b\xC3\xA9.txt"},
        {"/test/echo/..%2F..%2Fetc%2Fpasswd", "../../etc/passwd"},
        {"/test/echo/%252e", "%2e"},
    };
    for (const auto& [target, param] : cases) {
        HttpReply reply = http_request(port, http::verb::get, target);
        EXPECT_EQ(reply.result(), http::status::ok) << target;
        EXPECT_EQ(reply.body(), param) << target;
    }
}

TEST_F(ServerTest, HandlerFailuresBecomeTheirAnswerAndServingGoesOn)
{
    HttpReply refused = http_request(port, http::verb::get, "/test/refuse");
    EXPECT_EQ(refused.result(), http::status::bad_request);
    EXPECT_EQ(refused.body(), R"({"detail":"Invalid cleanup setting."})");

    HttpReply failed = http_request(port, http::verb::get, "/test/fail");
    EXPECT_EQ(failed.result(), http::status::internal_server_error);
    EXPECT_EQ(failed.body().find("secret"), std::string::npos);
    EXPECT_EQ(failed.body().find("/home"), std::string::npos);

    EXPECT_EQ(http_request(port, http::verb::get, "/").result(), http::status::ok);
}

TEST_F(ServerTest, KeepAliveServesSeveralRequestsOnOneConnection)
{
    net::io_context ioc;
    tcp::socket socket(ioc);
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    boost::beast::flat_buffer buffer;
    for (int i = 0; i < 3; ++i) {
        http::request<http::empty_body> request{http::verb::get, "/", 11};
        request.set(http::field::host, "x");
        http::write(socket, request);
        HttpReply reply;
        http::read(socket, buffer, reply);
        EXPECT_EQ(reply.result(), http::status::ok);
        EXPECT_TRUE(reply.keep_alive());
    }
}

TEST_F(ServerTest, OversizedAndMalformedRequestsAreRefused)
{
    const std::string big_header = "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n";
    EXPECT_EQ(raw_request(port, big_header).result(), http::status::request_header_fields_too_large);

    const std::string big_body = "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'a');
    EXPECT_EQ(raw_request(port, big_body).result(), http::status::payload_too_large);

    EXPECT_EQ(raw_request(port, "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n").result(),
              http::status::bad_request);
    EXPECT_EQ(raw_request(port, "GARBAGE\r\n\r\n").result(), http::status::bad_request);

    EXPECT_EQ(http_request(port, http::verb::get, "/").result(), http::status::ok);
}

TEST(HttpServer, StopEndsServingAndTheServerCanBeStoppedBeforeItServes)
{
    Router app = make_app();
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

TEST(HttpServer, RunServerReturnsWhenThePortIsTaken)
{
    Router app = make_app();
    HttpServer holder{app, "127.0.0.1", 0};
    holder.listen();
    HttpServer second{app, "127.0.0.1", holder.port()};
    testing::internal::CaptureStderr();
    run_server(second);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot listen"), std::string::npos);
}
