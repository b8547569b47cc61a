#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/transfer/cleanup.h"
#include "core/transfer/file_info.h"
#include "core/store/settings.h"
#include "server/error_answers.h"
#include "support/file_size_limit.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

class FaultTest : public ServerTest {
protected:
    // The load test's clients all come from one address, each request on a connection of its
    // own, so that twice as many are open for a moment as a phone would ever keep.
    FaultTest() { limits.max_connections_per_address = 128; }

    HttpReply upload(const std::string& name, const std::string& content)
    {
        return post("/upload/iphone-to-pc", multipart_body({{"files", name, content}}), {{"Content-Type", MULTIPART_TYPE}});
    }
};

// The faults of downloads, for both ways of sending files.
using DownloadFaultTest = SendPathTest;

}  // namespace

INSTANTIATE_SEND_PATHS(DownloadFaultTest);

TEST_F(FaultTest, FullDiskDuringAnUploadLeavesNothingAndTheNextOneWorks)
{
    if (!FileSizeLimit::unavailable().empty())
        GTEST_SKIP() << FileSizeLimit::unavailable();
    {
        // The size limit stands in for a disk that fills up while the upload is written.
        FileSizeLimit full(1 << 20);
        expect_api_error(upload("video.mp4", std::string(3 << 20, 'v')), http::status::internal_server_error,
                         R"("Internal Server Error")");
    }
    EXPECT_EQ(entries_in(folders.received()), 0u);
    EXPECT_EQ(entries_in(folders.incoming()), 0u);

    EXPECT_EQ(upload("video.mp4", std::string(3 << 20, 'v')).result(), http::status::ok);
    EXPECT_EQ(fs::file_size(folders.received() / "video.mp4"), 3u << 20);
}

TEST_F(FaultTest, FullDiskDuringAResumableUploadKeepsWhatWasStored)
{
    if (!FileSizeLimit::unavailable().empty())
        GTEST_SKIP() << FileSizeLimit::unavailable();
    const HeaderList tus = {{"Tus-Resumable", "1.0.0"}};
    HttpReply created = http_request(port, http::verb::post, "/api/uploads", {},
                                     {{"Tus-Resumable", "1.0.0"}, {"Upload-Length", std::to_string(3 << 20)}});
    ASSERT_EQ(created.result(), http::status::created);
    const std::string location(created[http::field::location]);
    const std::string bytes(3 << 20, 'r');
    const auto patch = [&](std::size_t offset) {
        return http_request(port, http::verb::patch, location, bytes.substr(offset),
                            {{"Tus-Resumable", "1.0.0"}, {"Content-Type", "application/offset+octet-stream"},
                             {"Upload-Offset", std::to_string(offset)}});
    };
    {
        FileSizeLimit full(1 << 20);
        EXPECT_EQ(patch(0).result(), http::status::internal_server_error);
    }
    HttpReply head = http_request(port, http::verb::head, location, {}, tus);
    EXPECT_EQ(head["Upload-Offset"], std::to_string(1 << 20)) << "the bytes written before the disk filled stay";
    EXPECT_EQ(entries_in(folders.received()), 0u);

    EXPECT_EQ(patch(1 << 20).result(), http::status::no_content);
    EXPECT_EQ(read_file(folders.received() / "upload"), bytes);
}

TEST_P(DownloadFaultTest, FileDeletedWhileItIsDownloadedArrivesWhole)
{
    std::string content;
    for (int i = 0; i < (8 << 20); ++i)
        content += static_cast<char>('a' + i % 26);
    write_file(folders.shared() / "movie.mp4", content);

    net::io_context ioc;
    tcp::socket socket(ioc);
    socket.connect({net::ip::make_address("127.0.0.1"), port});
    net::write(socket, net::buffer(std::string("GET /download/shared/movie.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")));
    std::string received(64 * 1024, '\0');
    std::size_t got = socket.read_some(net::buffer(received));
    // The other side's cleanup removes the file mid-transfer.
    fs::remove(folders.shared() / "movie.mp4");
    received.resize(got);
    boost::system::error_code ec;
    std::string rest;
    net::read(socket, net::dynamic_buffer(rest), ec);
    received += rest;
    const auto body = received.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_TRUE(received.substr(body + 4, content.size()) == content);
}

TEST_P(DownloadFaultTest, ClientsVanishingMidTransferLeaveTheServerServing)
{
    write_file(folders.shared() / "big.bin", std::string(16 << 20, 'b'));
    for (int i = 0; i < 5; ++i) {
        net::io_context ioc;
        tcp::socket socket(ioc);
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        net::write(socket, net::buffer(std::string("GET /download/shared/big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")));
        char some[1000];
        socket.read_some(net::buffer(some));
    }
    EXPECT_EQ(get("/").result(), http::status::ok);
    EXPECT_EQ(get("/download/shared/big.bin").body().size(), 16u << 20);
}

TEST_F(FaultTest, SettingsThatCannotBeSavedAnswer500AndServingGoesOn)
{
    save_config(folders, Settings{{"auto_cleanup", "1h"}});
    fs::remove(folders.config_file());
    fs::create_directory(folders.config_file());  // nothing can be written in its place
    HttpReply reply = post("/api/settings", R"({"auto_cleanup": "10m"})");
    EXPECT_EQ(reply.result(), http::status::internal_server_error);
    EXPECT_TRUE(fs::is_directory(folders.config_file()));
    EXPECT_EQ(get("/").result(), http::status::ok);
}

// 1000 uploads of one name from 16 clients while the window's refresh and settings changes
// run beside them: every byte lands under its own name and nothing fails.
TEST_F(FaultTest, RacesUnderLoad)
{
    constexpr int CLIENTS = 16;
    constexpr int UPLOADS = 1000;
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    std::atomic<bool> done{false};

    std::thread window_side([&] {
        const char* keys[] = {"24h", "never", "1h"};
        for (int i = 0; !done; ++i) {
            cleanup_transfer_files(folders);
            (void)list_file_infos(folders.received());
            Settings config = load_config(folders);
            config["auto_cleanup"] = keys[i % 3];
            save_config(folders, config);
        }
    });
    std::thread phone_settings([&] {
        while (!done) {
            if (post("/api/settings", R"({"auto_cleanup": "24h"})").result() != http::status::ok)
                ++failures;
            const json config = json::parse(read_file_being_replaced(folders.config_file()), nullptr, false);
            if (!config.is_object() || !is_retention_key(config["auto_cleanup"]))
                ++failures;
        }
    });
    std::vector<std::thread> clients;
    std::vector<std::string> saved(UPLOADS);
    for (int c = 0; c < CLIENTS; ++c) {
        clients.emplace_back([&] {
            for (int i = next++; i < UPLOADS; i = next++) {
                HttpReply reply = upload("same.jpg", "upload " + std::to_string(i));
                if (reply.result() != http::status::ok) {
                    ++failures;
                    continue;
                }
                saved[i] = json::parse(reply.body())["saved"][0];
            }
        });
    }
    for (auto& client : clients)
        client.join();
    done = true;
    window_side.join();
    phone_settings.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), std::size_t{UPLOADS});
    for (int i = 0; i < UPLOADS; ++i)
        ASSERT_EQ(read_file(folders.received() / saved[i]), "upload " + std::to_string(i));
}
