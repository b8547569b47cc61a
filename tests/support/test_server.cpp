#include "support/test_server.h"

#include <iostream>

#include "server/routes.h"

void ServerTest::SetUp()
{
    TempFoldersTest::SetUp();
    start();
}

void ServerTest::TearDown()
{
    stop();
    TempFoldersTest::TearDown();
}

void ServerTest::restart()
{
    stop();
    start();
}

void ServerTest::start()
{
    router = Router();
    page_texts = PageCatalogues::load(resources.translations / "page", std::cerr);
    register_routes(router, folders, resources, page_texts, free_space);
    add_test_routes(router);
    router.report_transfers_to(transfer_events);
    server = std::make_unique<HttpServer>(router, "127.0.0.1", 0, limits);
    server->listen();
    port = server->port();
    thread = std::thread([this] { server->serve(); });
}

void ServerTest::stop()
{
    server->request_stop();
    thread.join();
    server.reset();
}

HttpReply ServerTest::get(const std::string& target, const HeaderList& headers)
{
    return http_request(port, boost::beast::http::verb::get, target, {}, headers);
}

HttpReply ServerTest::post(const std::string& target, const std::string& body, const HeaderList& headers)
{
    return http_request(port, boost::beast::http::verb::post, target, body, headers);
}
