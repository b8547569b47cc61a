#include "support/test_server.h"

#include "server/routes.h"

void ServerTest::SetUp()
{
    TempHomeTest::SetUp();
    register_routes(app);
    add_test_routes(app);
    server = std::make_unique<HttpServer>(app, "127.0.0.1", 0, limits);
    server->listen();
    port = server->port();
    thread = std::thread([this] { server->serve(); });
}

void ServerTest::TearDown()
{
    server->request_stop();
    thread.join();
    server.reset();
    TempHomeTest::TearDown();
}

HttpReply ServerTest::get(const std::string& target, const HeaderList& headers)
{
    return http_request(port, boost::beast::http::verb::get, target, {}, headers);
}

HttpReply ServerTest::post(const std::string& target, const std::string& body, const HeaderList& headers)
{
    return http_request(port, boost::beast::http::verb::post, target, body, headers);
}
