#pragma once

#include <memory>
#include <string>
#include <thread>

#include "core/platform/free_space.h"
#include "server/http/http_server.h"
#include "server/page/page_texts.h"
#include "server/http/router.h"
#include "support/http_client.h"
#include "support/temp_folders.h"

// The product's server with its routes on a free loopback port, its data folders in a
// temporary folder, serving on its own thread for the duration of a test.
class ServerTest : public TempFoldersTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops the server and starts a new one on the same data folders, as a restart of the
    // program would; `port` changes.
    void restart();

    // Further routes a test needs beside the product's.
    virtual void add_test_routes(Router&) {}

    HttpReply get(const std::string& target, const HeaderList& headers = {});
    HttpReply post(const std::string& target, const std::string& body, const HeaderList& headers = {});

    Router router;
    std::shared_ptr<const PageCatalogues> page_texts;
    ServerLimits limits;  // a fixture may change them before SetUp
    FreeSpace free_space = disk_free_space;  // likewise
    TransferEvents* transfer_events = nullptr;  // where transfers are reported; likewise
    std::unique_ptr<HttpServer> server;
    unsigned short port = 0;
    std::thread thread;

private:
    void start();
    void stop();
};

// A server test that runs twice: with files sent inside the kernel, and with files read and
// written in pieces, the only way on platforms without a kernel send.
class SendPathTest : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        limits.kernel_send = GetParam();
        ServerTest::SetUp();
    }
};

// Instantiates the tests of `fixture`, a SendPathTest, for both ways of sending files.
#define INSTANTIATE_SEND_PATHS(fixture)                                                              \
    INSTANTIATE_TEST_SUITE_P(SendPaths, fixture, ::testing::Bool(),                                  \
                             [](const ::testing::TestParamInfo<bool>& info) {                        \
                                 return std::string(info.param ? "kernel_send" : "read_and_write"); \
                             })
