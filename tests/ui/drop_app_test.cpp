#include <thread>

#include <QApplication>
#include <gtest/gtest.h>

#include "server/http_server.h"
#include "server/routes.h"
#include "support/http_client.h"
#include "ui/drop_app.h"

namespace {

// Opens the window over a serving server, then closes it as the user would.
[[noreturn]] void open_and_close_window()
{
    static char name[] = "ui_tests";
    int argc = 1;
    char* argv[] = {name, nullptr};
    QApplication toolkit(argc, argv);

    Router app;
    register_routes(app);
    auto* server = new HttpServer(app, "127.0.0.1", 0);
    server->listen();
    std::thread([server] { server->serve(); }).detach();
    if (http_request(server->port(), http::verb::get, "/").result() != http::status::ok)
        std::_Exit(3);

    DropApp window(*server);
    window.show();
    if (window.windowTitle() != "Tandrel Free")
        std::_Exit(4);
    window.close();
    std::_Exit(5);  // close must not return
}

}  // namespace

TEST(DropApp, ClosingTheWindowEndsTheProcessWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open_and_close_window(), ::testing::ExitedWithCode(0), "");
}
