#include <algorithm>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/transfer/transfer_events.h"
#include "support/base64.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using http::verb;
using Kind = TransferEventKind;
using namespace std::chrono_literals;

namespace {

std::vector<Kind> kinds_of(const std::vector<TransferEvent>& events)
{
    std::vector<Kind> kinds;
    for (const auto& event : events)
        kinds.push_back(event.kind);
    return kinds;
}

TransferInfo upload_info(std::string name)
{
    TransferInfo info;
    info.file_name = std::move(name);
    info.client_address = "192.168.1.23";
    info.total_bytes = 1000;
    return info;
}

class TransferEventsServerTest : public ServerTest {
protected:
    void SetUp() override
    {
        transfer_events = &events;
        ServerTest::SetUp();
    }

    // The events once the transfer's end is in: the server may post it after the answer left.
    std::vector<TransferEvent> events_until_end()
    {
        std::vector<TransferEvent> seen;
        wait_until(
            [&] {
                for (auto& event : events.take())
                    seen.push_back(std::move(event));
                return !seen.empty() && seen.back().kind != Kind::started && seen.back().kind != Kind::progress;
            },
            5s);
        return seen;
    }

    HttpReply tus(verb method, const std::string& target, const std::string& body, HeaderList headers)
    {
        headers.emplace_back("Tus-Resumable", "1.0.0");
        return http_request(port, method, target, body, headers);
    }

    TransferEvents events;
};

}  // namespace

TEST(TransferEvents, AReportPostsItsStartProgressAtMostTenTimesASecondAndOneEnd)
{
    TransferEvents events;
    {
        TransferReport report(events, upload_info("a.jpg"));
        report.progress(10);  // not begun: nothing yet
        report.begin();
        report.begin();
        const auto start = std::chrono::steady_clock::now();
        std::uint64_t done = 0;
        while (std::chrono::steady_clock::now() - start < 350ms) {
            report.progress(++done % 1000);
            std::this_thread::sleep_for(1ms);
        }
        report.saved_as("a_1.jpg");
        report.finish();
        report.fail(TransferFailure::disk_full);  // already ended
    }
    const auto taken = events.take();
    ASSERT_GE(taken.size(), 3u);
    EXPECT_EQ(taken.front().kind, Kind::started);
    EXPECT_EQ(taken.back().kind, Kind::finished);
    EXPECT_EQ(taken.back().saved_names, std::vector<std::string>{"a_1.jpg"});
    // 350 ms at one post per 100 ms: at most three progress events, never one per call.
    const auto kinds = kinds_of(taken);
    const auto progress = std::count(kinds.begin(), kinds.end(), Kind::progress);
    EXPECT_GE(progress, 1);
    EXPECT_LE(progress, 3);
    for (const auto& event : taken)
        EXPECT_EQ(event.id, taken.front().id);
    EXPECT_TRUE(events.take().empty());
}

TEST(TransferEvents, AReportLeftWithoutAnEndSaysTheConnectionWentAndOneNeverBegunSaysNothing)
{
    TransferEvents events;
    {
        TransferReport begun(events, upload_info("a.jpg"));
        begun.begin();
        TransferReport unused(events, upload_info("b.jpg"));
    }
    const auto taken = events.take();
    ASSERT_EQ(kinds_of(taken), (std::vector<Kind>{Kind::started, Kind::failed}));
    EXPECT_EQ(taken.back().failure, TransferFailure::connection_lost);
    EXPECT_EQ(taken.back().info.file_name, "a.jpg");
}

TEST(TransferEvents, AFullQueueDropsProgressButKeepsEveryStartAndEnd)
{
    TransferEvents events(4);
    std::vector<std::unique_ptr<TransferReport>> reports;
    for (int i = 0; i < 3; ++i) {
        reports.push_back(std::make_unique<TransferReport>(events, upload_info("f" + std::to_string(i))));
        reports.back()->begin();
    }
    // Many threads, as the server has: progress floods, and each transfer ends.
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n) {
                TransferEvent progress;
                progress.kind = Kind::progress;
                progress.id = 100 + i;
                events.post(progress);
            }
            if (i == 1)
                reports[i]->fail(TransferFailure::disk_full);
            else
                reports[i]->finish();
        });
    }
    for (auto& thread : threads)
        thread.join();
    const auto taken = events.take();
    const auto kinds = kinds_of(taken);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::started), 3);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::finished), 2);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::failed), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::progress), 4);
    EXPECT_EQ(events.dropped(), 600u - 4u);
    // Taking empties the queue, so progress is welcome again.
    TransferEvent progress;
    progress.kind = Kind::progress;
    events.post(progress);
    EXPECT_EQ(events.take().size(), 1u);
}

TEST_F(TransferEventsServerTest, AFormUploadReportsItsFilesAndTheNamesTheyWereStoredUnder)
{
    write_file(folders.received() / "photo.jpg", "older");
    const std::string body = multipart_body({{"files", "photo.jpg", std::string(3 << 20, 'p')},
                                             {"files", "notes.txt", "hello"}});
    ASSERT_EQ(post("/upload/iphone-to-pc", body, {{"Content-Type", MULTIPART_TYPE}}).result(), http::status::ok);

    const auto seen = events_until_end();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().kind, Kind::started);
    EXPECT_EQ(seen.front().info.direction, TransferDirection::upload);
    EXPECT_EQ(seen.front().info.client_address, "127.0.0.1");
    EXPECT_EQ(seen.front().info.total_bytes, body.size());
    const TransferEvent& end = seen.back();
    EXPECT_EQ(end.kind, Kind::finished);
    EXPECT_EQ(end.info.file_name, "photo.jpg");
    EXPECT_EQ(end.info.file_count, 2u);
    EXPECT_EQ(end.done_bytes, body.size());
    EXPECT_EQ(end.saved_names, (std::vector<std::string>{"photo_1.jpg", "notes.txt"}));
}

TEST_F(TransferEventsServerTest, AFormUploadCutOffOrMalformedReportsWhyAndKeepsNothing)
{
    {
        net::io_context ioc;
        net::ip::tcp::socket socket(ioc);
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        const std::string body = multipart_body({{"files", "video.mp4", std::string(2 << 20, 'v')}});
        const std::string head = "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                 MULTIPART_TYPE + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        net::write(socket, net::buffer(head + body.substr(0, 1 << 20)));
        wait_until([&] { return !events.take().empty(); }, 5s);  // the server has begun
    }
    auto seen = events_until_end();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().kind, Kind::failed);
    EXPECT_EQ(seen.back().failure, TransferFailure::connection_lost);
    EXPECT_EQ(seen.back().info.file_name, "video.mp4");
    EXPECT_EQ(entries_in(folders.received()), 0u);

    const std::string broken = "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"files\"; filename=\"a\"\r\n\r\n"
                               "no closing boundary";
    EXPECT_EQ(post("/upload/iphone-to-pc", broken, {{"Content-Type", MULTIPART_TYPE}}).result(),
              http::status::bad_request);
    seen = events_until_end();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().kind, Kind::failed);
    EXPECT_EQ(seen.back().failure, TransferFailure::refused);
}

TEST_F(TransferEventsServerTest, DownloadsReportTheFileTheFolderAndWhetherItWentWhole)
{
    write_file(folders.shared() / "movie.mp4", std::string(5 << 20, 'm'));
    ASSERT_EQ(get("/download/shared/movie.mp4").body().size(), 5u << 20);
    auto seen = events_until_end();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().kind, Kind::started);
    const TransferEvent& whole = seen.back();
    EXPECT_EQ(whole.kind, Kind::finished);
    EXPECT_EQ(whole.info.direction, TransferDirection::download);
    EXPECT_EQ(whole.info.file_name, "movie.mp4");
    EXPECT_EQ(whole.info.folder, "shared");
    EXPECT_TRUE(whole.info.whole_file);
    EXPECT_EQ(whole.done_bytes, 5u << 20);
    EXPECT_EQ(whole.info.total_bytes, 5u << 20);

    ASSERT_EQ(get("/download/shared/movie.mp4", {{"Range", "bytes=100-199"}}).result(), http::status::partial_content);
    seen = events_until_end();
    EXPECT_EQ(seen.back().kind, Kind::finished);
    EXPECT_FALSE(seen.back().info.whole_file);
    EXPECT_EQ(seen.back().info.start_bytes, 100u);
    EXPECT_EQ(seen.back().done_bytes, 200u);

    // No body, nothing to report.
    EXPECT_EQ(http_request(port, verb::head, "/download/shared/movie.mp4").result(), http::status::ok);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TransferEventsServerTest, AResumableUploadReportsEachPieceUnderOneKey)
{
    const std::string bytes(3 << 20, 'r');
    HttpReply created = tus(verb::post, "/api/uploads", {},
                            {{"Upload-Length", std::to_string(bytes.size())},
                             {"Upload-Metadata", "filename " + base64_encode("clip.mp4")}});
    ASSERT_EQ(created.result(), http::status::created);
    const std::string location(created[http::field::location]);
    const std::string id = location.substr(location.rfind('/') + 1);
    EXPECT_TRUE(events.take().empty()) << "a creation without bytes moves nothing";

    const HeaderList piece = {{"Content-Type", "application/offset+octet-stream"}, {"Upload-Offset", "0"}};
    ASSERT_EQ(tus(verb::patch, location, bytes.substr(0, 1 << 20), piece).result(), http::status::no_content);
    auto seen = events_until_end();
    EXPECT_EQ(seen.front().kind, Kind::started);
    EXPECT_EQ(seen.back().kind, Kind::failed);
    EXPECT_EQ(seen.back().failure, TransferFailure::incomplete);
    EXPECT_EQ(seen.back().resume_key, id);
    EXPECT_TRUE(seen.back().info.resumable);
    EXPECT_EQ(seen.back().done_bytes, 1u << 20);

    ASSERT_EQ(tus(verb::patch, location, bytes.substr(1 << 20),
                  {{"Content-Type", "application/offset+octet-stream"}, {"Upload-Offset", std::to_string(1 << 20)}})
                  .result(),
              http::status::no_content);
    seen = events_until_end();
    EXPECT_EQ(seen.front().info.start_bytes, 1u << 20);
    EXPECT_EQ(seen.back().kind, Kind::finished);
    EXPECT_EQ(seen.back().resume_key, id);
    EXPECT_EQ(seen.back().info.file_name, "clip.mp4");
    EXPECT_EQ(seen.back().done_bytes, bytes.size());
    EXPECT_EQ(seen.back().saved_names, std::vector<std::string>{"clip.mp4"});

    // A phone that gives up on an upload ends it.
    created = tus(verb::post, "/api/uploads", {}, {{"Upload-Length", "10"}});
    const std::string second(created[http::field::location]);
    ASSERT_EQ(tus(verb::delete_, second, {}, {}).result(), http::status::no_content);
    seen = events.take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, Kind::cancelled);
    EXPECT_EQ(seen[0].resume_key, second.substr(second.rfind('/') + 1));
}

namespace {

// A disk with 1 MiB free.
class NearlyFullDiskTest : public TransferEventsServerTest {
protected:
    void SetUp() override
    {
        free_space = [](const fs::path&) -> std::uint64_t { return 1 << 20; };
        TransferEventsServerTest::SetUp();
    }
};

}  // namespace

TEST_F(NearlyFullDiskTest, AnUploadTurnedAwayForWantOfRoomIsReportedAndOtherRefusalsAreNot)
{
    const std::string body = multipart_body({{"files", "big.mov", std::string(2 << 20, 'b')}});
    ASSERT_EQ(post("/upload/iphone-to-pc", body, {{"Content-Type", MULTIPART_TYPE}}).result(),
              http::status::insufficient_storage);
    auto seen = events_until_end();
    ASSERT_EQ(kinds_of(seen), (std::vector<Kind>{Kind::started, Kind::failed}));
    EXPECT_EQ(seen.back().failure, TransferFailure::disk_full);
    EXPECT_EQ(seen.back().info.client_address, "127.0.0.1");

    ASSERT_EQ(tus(verb::post, "/api/uploads", {}, {{"Upload-Length", std::to_string(2 << 20)}}).result(),
              http::status::insufficient_storage);
    seen = events.take();
    ASSERT_EQ(kinds_of(seen), (std::vector<Kind>{Kind::started, Kind::failed}));
    EXPECT_EQ(seen.back().failure, TransferFailure::disk_full);

    // A PATCH for an upload that does not exist is the client's mistake, not news for the PC.
    EXPECT_EQ(tus(verb::patch, "/api/uploads/0123456789abcdef0123456789abcdef", "x",
                  {{"Content-Type", "application/offset+octet-stream"}, {"Upload-Offset", "0"}})
                  .result(),
              http::status::not_found);
    EXPECT_TRUE(events.take().empty());
}
