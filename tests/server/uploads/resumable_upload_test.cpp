#include <future>
#include <string>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/platform/disk_flush.h"
#include "core/transfer/incoming.h"
#include "core/platform/utf8_path.h"
#include "server/phone_link_service.h"
#include "server/uploads/upload_metadata.h"
#include "support/base64.h"
#include "support/free_port.h"
#include "support/socket_waits.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using verb = http::verb;
using namespace std::chrono_literals;

namespace {

// A file's bytes, different at every offset, so a piece stored at the wrong place shows.
std::string pattern_bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

const std::string OFFSET_STREAM = "application/offset+octet-stream";

class ResumableUploadTest : public ServerTest {
protected:
    HttpReply tus(verb method, const std::string& target, const std::string& body = {}, HeaderList headers = {})
    {
        headers.emplace_back("Tus-Resumable", "1.0.0");
        return http_request(port, method, target, body, headers);
    }

    // Creates an upload; its path ("/api/uploads/<id>").
    std::string create(const std::string& filename, std::size_t length)
    {
        HttpReply reply = tus(verb::post, "/api/uploads", {},
                              {{"Upload-Length", std::to_string(length)}, {"Upload-Metadata", "filename " + base64_encode(filename)}});
        EXPECT_EQ(reply.result(), http::status::created) << reply.body();
        return std::string(reply[http::field::location]);
    }

    HttpReply patch(const std::string& location, std::size_t offset, const std::string& bytes)
    {
        return tus(verb::patch, location, bytes,
                   {{"Content-Type", OFFSET_STREAM}, {"Upload-Offset", std::to_string(offset)}});
    }

    std::string offset_of(const std::string& location)
    {
        return std::string(tus(verb::head, location)["Upload-Offset"]);
    }

};

// A PATCH whose header and first bytes are sent, while the rest waits.
class OpenPatch {
public:
    OpenPatch(unsigned short port, const std::string& location, std::size_t length)
        : socket_(ioc_)
    {
        socket_.connect({net::ip::make_address("127.0.0.1"), port});
        const std::string header = "PATCH " + location + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTus-Resumable: 1.0.0\r\n"
                                   "Content-Type: application/offset+octet-stream\r\nUpload-Offset: 0\r\n"
                                   "Expect: 100-continue\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
        net::write(socket_, net::buffer(header));
        // The interim answer comes once the server has taken the upload for this request.
        net::read_until(socket_, answer_, "\r\n\r\n");
    }
    void send(const std::string& bytes) { net::write(socket_, net::buffer(bytes)); }
    std::string answer()
    {
        net::read_until(socket_, answer_, "\r\n\r\n");
        return {net::buffers_begin(answer_.data()), net::buffers_end(answer_.data())};
    }
    void drop() { socket_.close(); }
    // Whether the server ends the connection within `within` with no final answer.
    bool cut_within(std::chrono::milliseconds within)
    {
        set_receive_timeout(socket_, within);
        char byte = 0;
        boost::system::error_code ec;
        return socket_.read_some(net::buffer(&byte, 1), ec) == 0 &&
               (ec == net::error::eof || ec == net::error::connection_reset);
    }

private:
    net::io_context ioc_;
    net::ip::tcp::socket socket_;
    net::streambuf answer_;
};

}  // namespace

TEST_F(ResumableUploadTest, FileSentInPiecesIsStoredWholeOnlyWhenTheLastByteArrives)
{
    HttpReply options = http_request(port, verb::options, "/api/uploads");
    EXPECT_EQ(options.result(), http::status::no_content);
    EXPECT_EQ(options["Tus-Version"], "1.0.0");
    EXPECT_EQ(options["Tus-Extension"], "creation,creation-with-upload,termination,expiration");
    EXPECT_GT(std::stoull(std::string(options["Tus-Max-Size"])), 0u);

    write_file(folders.received() / path_from_utf8("clip é.mp4"), "older file of that name");
    const std::string bytes = pattern_bytes(3 << 20);
    const std::string location = create("clip é.mp4", bytes.size());
    const std::string id = location.substr(std::string("/api/uploads/").size());
    EXPECT_TRUE(location.starts_with("/api/uploads/") && id.size() == 32 &&
                id.find_first_not_of("0123456789abcdef") == std::string::npos)
        << location;

    HttpReply head = tus(verb::head, location);
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_EQ(head["Upload-Offset"], "0");
    EXPECT_EQ(head["Upload-Length"], std::to_string(bytes.size()));
    EXPECT_EQ(head[http::field::cache_control], "no-store");
    EXPECT_TRUE(head["Upload-Expires"].ends_with(" GMT")) << head["Upload-Expires"];

    HttpReply first = patch(location, 0, bytes.substr(0, 1 << 20));
    EXPECT_EQ(first.result(), http::status::no_content);
    EXPECT_EQ(first["Upload-Offset"], std::to_string(1 << 20));
    EXPECT_EQ(first["Tus-Resumable"], "1.0.0");
    EXPECT_EQ(first.count("Upload-Stored-Name"), 0u);
    EXPECT_EQ(entries_in(folders.received()), 1u) << "nothing shows before the last byte";

    HttpReply last = patch(location, 1 << 20, bytes.substr(1 << 20));
    EXPECT_EQ(last.result(), http::status::no_content);
    EXPECT_EQ(last["Upload-Offset"], std::to_string(bytes.size()));
    EXPECT_EQ(last["Upload-Stored-Name"], "clip%20%C3%A9_1.mp4");
    EXPECT_EQ(read_file(folders.received() / fs::path(u8"clip é_1.mp4")), bytes);
    EXPECT_EQ(offset_of(location), std::to_string(bytes.size()));
    EXPECT_EQ(patch(location, bytes.size(), "x").result(), http::status::conflict);
}

TEST_F(ResumableUploadTest, AFailedStoreIsTriedAgainWhileTheBytesAreThereAndForgottenOnceTheyAreGone)
{
    // Fails the flush of `step` in a folder named `folder` while it lives.
    struct FailingFlush {
        FailingFlush(disk_flush::Step step, std::string folder)
        {
            disk_flush::set_watcher([step, folder](disk_flush::Step seen, const fs::path& path) {
                const fs::path in = seen == disk_flush::Step::file ? path.parent_path() : path;
                if (seen == step && in.filename() == folder)
                    throw fs::filesystem_error("cannot flush", path, std::make_error_code(std::errc::io_error));
            });
        }
        ~FailingFlush() { disk_flush::set_watcher({}); }
    };

    // The bytes' own flush fails before they leave: the next HEAD stores them.
    const std::string kept = create("kept.txt", 3);
    {
        FailingFlush failing(disk_flush::Step::file, ".resumable");
        EXPECT_GE(static_cast<int>(patch(kept, 0, "abc").result()), 500);
    }
    HttpReply head = tus(verb::head, kept);
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_EQ(head["Upload-Offset"], "3");
    EXPECT_EQ(head["Upload-Stored-Name"], "kept.txt");
    EXPECT_EQ(read_file(folders.received() / "kept.txt"), "abc");

    // The received folder's flush fails once the bytes have moved, and takes them with it: the
    // upload is gone, so that the client starts again rather than resuming nothing.
    const std::string lost = create("lost.txt", 3);
    {
        FailingFlush failing(disk_flush::Step::folder, "received");
        EXPECT_GE(static_cast<int>(patch(lost, 0, "abc").result()), 500);
    }
    EXPECT_EQ(tus(verb::head, lost).result(), http::status::not_found);
    EXPECT_EQ(patch(lost, 3, "").result(), http::status::not_found);
    EXPECT_FALSE(fs::exists(folders.received() / "lost.txt"));
    const std::string again = create("lost.txt", 3);
    EXPECT_EQ(patch(again, 0, "abc").result(), http::status::no_content);
    EXPECT_EQ(read_file(folders.received() / "lost.txt"), "abc");
}

TEST_F(ResumableUploadTest, BytesSentWithTheCreationAreStoredAtOnce)
{
    for (const std::string bytes : {"", "small file"}) {
        HttpReply reply = tus(verb::post, "/api/uploads", bytes,
                              {{"Upload-Length", std::to_string(bytes.size())},
                               {"Upload-Metadata", "filename " + base64_encode("note.txt") + ",filetype " + base64_encode("text/plain")},
                               {"Content-Type", OFFSET_STREAM}});
        EXPECT_EQ(reply.result(), http::status::created) << reply.body();
        EXPECT_EQ(reply["Upload-Offset"], std::to_string(bytes.size()));
        const std::string name = bytes.empty() ? "note.txt" : "note_1.txt";
        EXPECT_EQ(reply["Upload-Stored-Name"], name);
        EXPECT_EQ(read_file(folders.received() / name), bytes);
    }
}

TEST_F(ResumableUploadTest, RequestsThatDoNotFitAreRefused)
{
    const std::string location = create("a.bin", 10);
    ASSERT_EQ(patch(location, 0, "abcd").result(), http::status::no_content);
    const HeaderList stream_at_4 = {{"Content-Type", OFFSET_STREAM}, {"Upload-Offset", "4"}};
    const std::string unknown = "/api/uploads/0123456789abcdef0123456789abcdef";

    struct Case {
        const char* what;
        verb method;
        std::string target;
        std::string body;
        HeaderList headers;
        bool tus_header;
        http::status expected;
    };
    const std::vector<Case> cases = {
        {"wrong offset", verb::patch, location, "ef", {{"Content-Type", OFFSET_STREAM}, {"Upload-Offset", "2"}}, true,
         http::status::conflict},
        {"wrong content type", verb::patch, location, "ef", {{"Content-Type", "text/plain"}, {"Upload-Offset", "4"}},
         true, http::status::unsupported_media_type},
        {"PATCH without Tus-Resumable", verb::patch, location, "ef", stream_at_4, false,
         http::status::precondition_failed},
        {"HEAD without Tus-Resumable", verb::head, location, "", {}, false, http::status::precondition_failed},
        {"another tus version", verb::head, location, "", {{"Tus-Resumable", "0.2.2"}}, false,
         http::status::precondition_failed},
        {"PATCH to an unknown upload", verb::patch, unknown, "ef", stream_at_4, true, http::status::not_found},
        {"HEAD of an unknown upload", verb::head, unknown, "", {}, true, http::status::not_found},
        {"DELETE of an unknown upload", verb::delete_, unknown, "", {}, true, http::status::not_found},
        {"bytes past the length", verb::patch, location, "efghijk", stream_at_4, true,
         http::status::payload_too_large},
        {"offset that is no number", verb::patch, location, "ef",
         {{"Content-Type", OFFSET_STREAM}, {"Upload-Offset", "4x"}}, true, http::status::bad_request},
        {"creation without a length", verb::post, "/api/uploads", "", {}, true, http::status::bad_request},
        {"creation with malformed metadata", verb::post, "/api/uploads", "",
         {{"Upload-Length", "5"}, {"Upload-Metadata", "filename not*base64"}}, true, http::status::bad_request},
        {"PATCH from another web site", verb::patch, location, "ef",
         {{"Content-Type", OFFSET_STREAM}, {"Upload-Offset", "4"}, {"Origin", "http://evil.example"}}, true,
         http::status::forbidden},
    };
    for (const auto& c : cases) {
        HeaderList headers = c.headers;
        if (c.tus_header)
            headers.emplace_back("Tus-Resumable", "1.0.0");
        HttpReply reply = http_request(port, c.method, c.target, c.body, headers);
        EXPECT_EQ(reply.result(), c.expected) << c.what;
        if (c.expected == http::status::precondition_failed) {
            EXPECT_EQ(reply["Tus-Version"], "1.0.0") << c.what;
        }
    }
    EXPECT_EQ(offset_of(location), "4") << "no refused request wrote anything";
    EXPECT_EQ(patch(location, 4, "efghij").result(), http::status::no_content);
    EXPECT_EQ(read_file(folders.received() / "a.bin"), "abcdefghij");
}

TEST_F(ResumableUploadTest, TerminationRemovesTheBytes)
{
    const std::string location = create("gone.bin", 10);
    ASSERT_EQ(patch(location, 0, "abcd").result(), http::status::no_content);
    EXPECT_EQ(tus(verb::delete_, location).result(), http::status::no_content);
    EXPECT_EQ(tus(verb::head, location).result(), http::status::not_found);
    EXPECT_EQ(patch(location, 4, "ef").result(), http::status::not_found);
    EXPECT_EQ(entries_in(folders.resumable()), 0u);
    EXPECT_EQ(entries_in(folders.received()), 0u);
}

TEST_F(ResumableUploadTest, AnUnfinishedUploadGoesOnAfterARestartAndExpiresAfterADay)
{
    const std::string bytes = pattern_bytes(100000);
    const std::string kept = create("kept.bin", bytes.size());
    const std::string stale = create("stale.bin", bytes.size());
    ASSERT_EQ(patch(kept, 0, bytes.substr(0, 40000)).result(), http::status::no_content);
    ASSERT_EQ(patch(stale, 0, bytes.substr(0, 40000)).result(), http::status::no_content);
    const std::string stale_id = stale.substr(stale.rfind('/') + 1);
    for (const char* suffix : {".part", ".json"})
        set_mtime(folders.resumable() / (stale_id + suffix), now_seconds() - 25 * 3600);

    // Files another run left in the temporary folder must not take resumable uploads along.
    fs::create_directories(folders.incoming());
    write_file(folders.incoming() / "old.part", "left over");
    set_mtime(folders.incoming() / "old.part", now_seconds() - 3600);
    restart();
    remove_stale_incoming_files(folders);
    EXPECT_FALSE(fs::exists(folders.incoming() / "old.part"));

    EXPECT_EQ(offset_of(kept), "40000");
    EXPECT_EQ(patch(kept, 40000, bytes.substr(40000)).result(), http::status::no_content);
    EXPECT_EQ(read_file(folders.received() / "kept.bin"), bytes);
    EXPECT_EQ(tus(verb::head, stale).result(), http::status::not_found);
    EXPECT_FALSE(fs::exists(folders.resumable() / (stale_id + ".part")));
}

TEST_F(ResumableUploadTest, ACutOffRequestKeepsWhatArrivedAndASecondWriterIsTurnedAway)
{
    const std::string bytes = pattern_bytes(2 << 20);
    const std::string location = create("video.mp4", bytes.size());
    {
        OpenPatch running(port, location, bytes.size());
        EXPECT_EQ(patch(location, 0, "abc").result(), http::status::conflict) << "a second PATCH meanwhile";
        running.send(bytes.substr(0, 1 << 20));
        running.drop();
    }
    // Once the server has noticed, every byte that arrived is kept and the upload goes on.
    ASSERT_TRUE(wait_until([&] { return offset_of(location) == std::to_string(1 << 20); }, 5s));
    ASSERT_TRUE(wait_until([&] { return patch(location, 1 << 20, bytes.substr(1 << 20)).result() ==
                                        http::status::no_content; }, 5s));
    EXPECT_EQ(read_file(folders.received() / "video.mp4"), bytes);
}

// The program closed while a phone sends: the upload is cut, every request meanwhile hears
// that the program stops (a phone's page asks again within a second or so), and once the
// program is back the upload goes on from every byte that arrived.
TEST_F(ResumableUploadTest, AProgramThatStopsCutsTheUploadSaysSoMeanwhileAndKeepsWhatArrived)
{
    const std::string bytes = pattern_bytes(2 << 20);
    // The requests below go to the program, not to the fixture's server.
    port = free_loopback_port();
    auto program = std::make_unique<PhoneLinkService>(folders, resources, port);
    ASSERT_EQ(program->try_start(), ListenState::serving);
    const std::string location = create("video.mp4", bytes.size());
    OpenPatch running(port, location, bytes.size());
    running.send(bytes.substr(0, 1 << 20));
    // The server stores what arrives in batches.
    std::uint64_t stored = 0;
    ASSERT_TRUE(wait_until([&] { return (stored = std::stoull(offset_of(location))) > 0; }, 5s));

    auto stopped = std::async(std::launch::async, [&] { program->stop(5s, 3s); });
    EXPECT_TRUE(running.cut_within(2s)) << "the upload goes on while the program stops";
    HttpReply head = tus(verb::head, location);
    EXPECT_EQ(head.result(), http::status::service_unavailable);
    EXPECT_EQ(head["Error-Code"], "stopping") << "an answer to HEAD has no body to name it";
    HttpReply listing = get("/api/files");
    EXPECT_EQ(listing.result(), http::status::service_unavailable);
    EXPECT_EQ(nlohmann::json::parse(listing.body()).value("code", ""), "stopping") << listing.body();
    HttpReply page = get("/phone");
    EXPECT_EQ(page.result(), http::status::service_unavailable);
    EXPECT_EQ(page[http::field::content_type], "text/html; charset=utf-8");
    stopped.get();
    EXPECT_ANY_THROW(get("/")) << "the program no longer serves";

    port = free_loopback_port();
    program = std::make_unique<PhoneLinkService>(folders, resources, port);
    ASSERT_EQ(program->try_start(), ListenState::serving);
    const std::uint64_t kept = std::stoull(offset_of(location));
    EXPECT_GE(kept, stored);
    EXPECT_LE(kept, 1u << 20);
    EXPECT_EQ(patch(location, kept, bytes.substr(kept)).result(), http::status::no_content);
    EXPECT_EQ(read_file(folders.received() / "video.mp4"), bytes);
}

class ResumableLimitsTest : public ResumableUploadTest {
protected:
    void SetUp() override
    {
        free_space = [](const fs::path&) { return FREE_SPACE_MARGIN + 1000; };
        ResumableUploadTest::SetUp();
    }
};

TEST_F(ResumableLimitsTest, SizesPastTheFreeSpaceAndUploadsPastTheLimitAreRefusedBeforeAnyByte)
{
    EXPECT_EQ(http_request(port, verb::options, "/api/uploads")["Tus-Max-Size"], "1000");
    HttpReply too_big = tus(verb::post, "/api/uploads", {}, {{"Upload-Length", "1001"}});
    EXPECT_EQ(too_big.result(), http::status::insufficient_storage);
    // The page shows its own text, in its language, for an error the PC names.
    EXPECT_EQ(nlohmann::json::parse(too_big.body()).value("code", ""), "disk_full") << too_big.body();
    HttpReply form = post("/upload/iphone-to-pc", multipart_body({{"files", "big.bin", std::string(1001, 'b')}}),
                          {{"Content-Type", MULTIPART_TYPE}});
    EXPECT_EQ(form.result(), http::status::insufficient_storage);
    EXPECT_EQ(nlohmann::json::parse(form.body()).value("code", ""), "disk_full") << form.body();
    EXPECT_EQ(entries_in(folders.incoming()), 0u);

    std::vector<std::string> unfinished;
    for (std::size_t i = 0; i < 64; ++i)
        unfinished.push_back(create("part.bin", 10));
    EXPECT_EQ(tus(verb::post, "/api/uploads", {}, {{"Upload-Length", "10"}}).result(),
              http::status::too_many_requests);
    ASSERT_EQ(patch(unfinished[0], 0, "0123456789").result(), http::status::no_content);
    EXPECT_EQ(tus(verb::post, "/api/uploads", {}, {{"Upload-Length", "10"}}).result(), http::status::created)
        << "a finished upload frees its place";
}

TEST(UploadMetadataTest, PairsAreDecodedAndMalformedHeadersRefused)
{
    using Values = std::map<std::string, std::string>;
    const std::vector<std::pair<std::string, std::optional<Values>>> cases = {
        {"", Values{}},
        {"filename ZG9nLnBuZw==", Values{{"filename", "dog.png"}}},
        {"filename ZG9nLnBuZw==,is_private, filetype aW1hZ2UvcG5n",
         Values{{"filename", "dog.png"}, {"is_private", ""}, {"filetype", "image/png"}}},
        {"filename w6k=", Values{{"filename", "\xC3\xA9"}}},
        {"filename YQ", std::nullopt},         // no padding
        {"filename Y===", std::nullopt},
        {"filename YQ=a", std::nullopt},
        {"filename ****", std::nullopt},
        {"a YQ==,a YQ==", std::nullopt},       // a key twice
        {",", std::nullopt},
    };
    for (const auto& [header, expected] : cases)
        EXPECT_EQ(parse_upload_metadata(header), expected) << header;
}
