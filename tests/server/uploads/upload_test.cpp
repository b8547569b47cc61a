#include <set>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "core/transfer/file_info.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

const HeaderList FORM = {{"Content-Type", MULTIPART_TYPE}};

class UploadTest : public ServerTest {
protected:
    HttpReply upload(const std::string& body, const HeaderList& headers = FORM)
    {
        return post("/upload/iphone-to-pc", body, headers);
    }

    std::set<std::string> received_names()
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders.received()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Temporary upload files still lying around.
    std::size_t leftovers() { return entries_in(folders.incoming()); }
};

}  // namespace

TEST_F(UploadTest, PartsAreStoredInOrderUnderFreeNames)
{
    write_file(folders.received() / "a.txt", "existing");
    HttpReply reply = upload(multipart_body({
        {"files", "a.txt", "first"},
        {"note", "", "ignored field"},
        {"other", "other.txt", "ignored file"},
        {"files", "a.txt", "second"},
        {"files", "..\\..\\docs\\C:report.pdf", "%PDF"},
    }));
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply[http::field::content_type], "application/json");
    EXPECT_EQ(reply.body(), R"({"status":"ok","saved":["a_1.txt","a_2.txt","report.pdf"]})");
    EXPECT_EQ(read_file(folders.received() / "a.txt"), "existing");
    EXPECT_EQ(read_file(folders.received() / "a_1.txt"), "first");
    EXPECT_EQ(read_file(folders.received() / "a_2.txt"), "second");
    EXPECT_EQ(read_file(folders.received() / "report.pdf"), "%PDF");
    EXPECT_EQ(received_names().size(), 4u);
    EXPECT_NEAR(file_info(folders.received() / "a_1.txt").mtime, now_seconds(), 5);
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(UploadTest, HostileNamesStayInsideTheReceivedFolder)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../../escape.txt", "escape.txt"},   {"..\\..\\win.ini", "win.ini"},
        {"C:\\Windows\\x.dll", "x.dll"},    {"\\\\host\\share\\y.txt", "y.txt"},
        {"", "unnamed"},                       {"..", "unnamed_1"},
        {"CON", "_CON"},                       {"x.txt:stream", "x.txt_stream"},
        {"evil\xE2\x80\xAEtxt.exe", "evil_txt.exe"}, {"say %22hi%22%0D%0A.txt", "say _hi___.txt"},
    };
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given);
        // The helper makes a plain field of an empty file name: write that part by hand.
        const std::string body = given.empty() ? "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"files\"; "
                                                 "filename=\"\"\r\n\r\ncontent\r\n--XyZbOuNdArY--\r\n"
                                               : multipart_body({{"files", given, "content"}});
        HttpReply reply = upload(body);
        ASSERT_EQ(reply.result(), http::status::ok);
        EXPECT_EQ(json::parse(reply.body())["saved"][0], stored);
        EXPECT_EQ(read_file(folders.received() / stored), "content");
    }
    EXPECT_EQ(received_names().size(), cases.size());
    EXPECT_FALSE(fs::exists(folders.root() / "escape.txt"));
    EXPECT_FALSE(fs::exists(temp / "escape.txt"));
}

TEST_F(UploadTest, ContentIsKeptByteForByte)
{
    // Bytes that look like line ends and boundaries, across many socket reads.
    std::string content;
    for (int i = 0; i < 300000; ++i)
        content += static_cast<char>(i * 7 % 256);
    content += "\r\n--XyZbOuNdAr\r\n-XyZbOuNdArY\r\n\r\n--\r\n";
    content += std::string(2 << 20, '\r');
    HttpReply reply = upload(multipart_body({{"files", "mix.bin", content}, {"files", "empty.bin", ""}}));
    ASSERT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(read_file(folders.received() / "mix.bin"), content);
    EXPECT_EQ(fs::file_size(folders.received() / "empty.bin"), 0u);
}

TEST_F(UploadTest, ChunkedAndContinueUploads)
{
    const std::string body = multipart_body({{"files", "c.txt", "chunked content"}});
    std::ostringstream chunked;
    chunked << std::hex << 16 << "\r\n" << body.substr(0, 16) << "\r\n"
            << body.size() - 16 << "\r\n" << body.substr(16) << "\r\n0\r\n\r\n";
    HttpReply reply = raw_request(port, "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                            MULTIPART_TYPE + "\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked.str());
    EXPECT_EQ(reply.body(), R"({"status":"ok","saved":["c.txt"]})");

    // curl asks before sending a large body; the server says go on.
    HeaderList expect = FORM;
    expect.emplace_back("Expect", "100-continue");
    EXPECT_EQ(upload(multipart_body({{"files", "d.txt", "after continue"}}), expect).result(), http::status::ok);
    EXPECT_EQ(read_file(folders.received() / "d.txt"), "after continue");
}

TEST_F(UploadTest, MissingOrInvalidFilesFieldIs422)
{
    struct Case {
        std::string body;
        HeaderList headers;
        std::string answer;
    };
    const std::string missing = R"({"detail":[{"type":"missing","loc":["body","files"],"msg":"Field required"}]})";
    const std::vector<Case> cases = {
        {multipart_body({{"other", "x.txt", "x"}}), FORM, missing},
        {"", {}, missing},
        {"files=abc", {{"Content-Type", "application/x-www-form-urlencoded"}}, missing},
        {multipart_body({{"files", "a.txt", "a"}, {"files", "", "just text"}}), FORM,
         R"({"detail":[{"type":"value_error","loc":["body","files",1],"msg":"Expected a file, got a text field"}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        HttpReply reply = upload(c.body, c.headers);
        EXPECT_EQ(reply.result(), http::status::unprocessable_entity);
        EXPECT_EQ(reply.body(), c.answer);
    }
    EXPECT_TRUE(received_names().empty());
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(UploadTest, MalformedBodiesAre400AndStoreNothing)
{
    const std::string good = multipart_body({{"files", "a.txt", "aaaa"}});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"multipart/form-data", good},                                                    // no boundary
        {MULTIPART_TYPE, good.substr(0, good.size() - 20)},                               // unterminated
        {MULTIPART_TYPE, "--XyZbOuNdArYgarbage\r\n\r\nx\r\n--XyZbOuNdArY--"},             // garbage after boundary
        {MULTIPART_TYPE, "--XyZbOuNdArY\r\nContent-Disposition: form-data; name=\"files\"; filename=\"a\"\r\n" +
                             std::string(20000, 'h') + "\r\n\r\nx\r\n--XyZbOuNdArY--"},  // huge part header
        {MULTIPART_TYPE, "--XyZbOuNdArY\r\nno colon here\r\n\r\nx\r\n--XyZbOuNdArY--"},
    };
    for (const auto& [type, body] : cases) {
        SCOPED_TRACE(body.substr(0, 40));
        EXPECT_EQ(upload(body, {{"Content-Type", type}}).result(), http::status::bad_request);
    }
    EXPECT_TRUE(received_names().empty());
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(UploadTest, AbortedUploadLeavesNothing)
{
    const std::string body = multipart_body({{"files", "first.txt", "complete part"},
                                             {"files", "video.mp4", std::string(3 << 20, 'v')}});
    {
        net::io_context ioc;
        net::ip::tcp::socket socket(ioc);
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        const std::string head = "POST /upload/iphone-to-pc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + MULTIPART_TYPE +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        net::write(socket, net::buffer(head + body.substr(0, body.size() / 2)));
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(leftovers(), 2u);  // both parts wait until the body is complete
    }
    for (int i = 0; i < 50 && leftovers() > 0; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(leftovers(), 0u);
    EXPECT_TRUE(received_names().empty());
}

TEST_F(UploadTest, ConcurrentUploadsOfOneNameKeepEveryByte)
{
    constexpr int CLIENTS = 8;
    std::vector<std::thread> clients;
    std::vector<std::string> saved(CLIENTS);
    for (int i = 0; i < CLIENTS; ++i) {
        clients.emplace_back([&, i] {
            const std::string content = std::string(500000, static_cast<char>('a' + i));
            HttpReply reply = upload(multipart_body({{"files", "same.bin", content}}));
            saved[i] = json::parse(reply.body())["saved"][0];
        });
    }
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), std::size_t{CLIENTS});
    for (int i = 0; i < CLIENTS; ++i)
        EXPECT_EQ(read_file(folders.received() / saved[i]), std::string(500000, static_cast<char>('a' + i)));
}

TEST_F(UploadTest, RemovedReceivedFolderIsCreatedAgain)
{
    fs::remove_all(folders.received());
    EXPECT_EQ(upload(multipart_body({{"files", "back.txt", "b"}})).result(), http::status::ok);
    EXPECT_EQ(read_file(folders.received() / "back.txt"), "b");
}
