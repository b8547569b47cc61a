#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/platform/utf8_path.h"
#include "server/downloads/zip_routes.h"
#include "support/test_server.h"

namespace fs = std::filesystem;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

namespace {

class ZipRoutesTest : public ServerTest {};

std::uint32_t read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t read16(const std::string& bytes, std::size_t at) { return read32(bytes + "\0\0", at) & 0xFFFF; }

// The archivers' own checks of the zips are in the program's tests; here, what the route says.
TEST_F(ZipRoutesTest, AFolderComesAsOneZipOfExactlyItsAnnouncedLength)
{
    write_file(folders.received() / path_from_utf8("Grüße.txt"), "hallo");
    write_file(folders.received() / "b.jpg", std::string(100000, 'j'));
    write_file(folders.shared() / "not this one.txt", "shared");

    for (const HeaderList& headers : {HeaderList{}, HeaderList{{"Range", "bytes=0-9"}}}) {
        HttpReply reply = get("/zip/received", headers);
        ASSERT_EQ(reply.result(), http::status::ok) << "a range is not made: the zip comes whole";
        EXPECT_EQ(reply[http::field::content_type], "application/zip");
        EXPECT_EQ(reply[http::field::content_disposition], "attachment; filename*=UTF-8''Tandrel%20received.zip");
        EXPECT_EQ(reply[http::field::accept_ranges], "none");
        EXPECT_EQ(reply[http::field::cache_control], "no-store");
        const std::string& zip = reply.body();
        EXPECT_EQ(std::to_string(zip.size()), reply[http::field::content_length]);
        ASSERT_GT(zip.size(), 100022u);
        EXPECT_EQ(read32(zip, 0), 0x04034b50u);
        // The end record: two entries, and its directory where it says.
        const std::size_t end = zip.size() - 22;
        EXPECT_EQ(read32(zip, end), 0x06054b50u);
        EXPECT_EQ(read32(zip, end + 8), 0x00020002u);
        EXPECT_EQ(read32(zip, read32(zip, end + 16)), 0x02014b50u);
        EXPECT_NE(zip.find("Gr\xC3\xBC\xC3\x9F" "e.txt"), std::string::npos);
        EXPECT_EQ(zip.find("not this one"), std::string::npos);
    }
    HttpReply head = http_request(port, http::verb::head, "/zip/shared");
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_EQ(head.body(), "");
    EXPECT_EQ(get("/zip/shared").body().size(), std::stoull(std::string(head[http::field::content_length])));
}

// Each entry's data and CRC must be its file's, for a file read in many pieces as for one in
// a piece with others.
TEST_F(ZipRoutesTest, EachEntryHoldsItsFileAndItsCrc)
{
    std::string large((5 << 20) + 123, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.txt", "first"}, {"b.mov", large}, {"c.txt", std::string(3000, 'c')}, {"d.mov", large.substr(7)}};
    for (const auto& [name, content] : files)
        write_file(folders.shared() / name, content);

    const std::string zip = get("/zip/shared").body();
    const std::size_t end = zip.size() - 22;
    ASSERT_EQ(read32(zip, end), 0x06054b50u);
    std::size_t at = read32(zip, end + 16);
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(read32(zip, at), 0x02014b50u);
        const std::size_t name_size = read16(zip, at + 28);
        const std::string name = zip.substr(at + 46, name_size);
        const auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
        ASSERT_NE(file, files.end()) << name;
        const std::string& content = file->second;
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
        EXPECT_EQ(read32(zip, at + 16), crc) << name;
        const std::size_t local = read32(zip, at + 42);
        const std::size_t data = local + 30 + read16(zip, local + 26) + read16(zip, local + 28);
        EXPECT_TRUE(zip.compare(data, content.size(), content) == 0) << name;
        EXPECT_EQ(read32(zip, data + content.size() + 4), crc) << name << "'s data descriptor";
        at += 46 + name_size + read16(zip, at + 30) + read16(zip, at + 32);
    }
}

TEST_F(ZipRoutesTest, NoMoreThanFourZipsGoOutAtOnce)
{
    write_file(folders.shared() / "big.bin", std::string(32 << 20, 'b'));
    net::io_context ioc;
    std::vector<tcp::socket> slow;
    for (int i = 0; i < MAX_ZIPS; ++i) {
        tcp::socket& socket = slow.emplace_back(ioc);
        socket.connect({net::ip::make_address("127.0.0.1"), port});
        net::write(socket, net::buffer(std::string("GET /zip/shared HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")));
        char some[1000];
        socket.read_some(net::buffer(some));  // under way, and not read on
    }
    HttpReply refused = get("/zip/shared");
    EXPECT_EQ(refused.result(), http::status::service_unavailable);
    EXPECT_EQ(refused["Retry-After"], "10");
    EXPECT_EQ(get("/download/shared/big.bin").body().size(), 32u << 20) << "single files go on";

    // A zip whose phone went away gives its place back.
    slow.front().close();
    http::status status = http::status::service_unavailable;
    for (int i = 0; i < 100 && status == http::status::service_unavailable; ++i) {
        std::this_thread::sleep_for(50ms);
        status = http_request(port, http::verb::head, "/zip/shared").result();
    }
    EXPECT_EQ(status, http::status::ok);
}

}  // namespace
