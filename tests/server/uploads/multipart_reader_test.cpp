#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "server/uploads/multipart_reader.h"

namespace {

struct Part {
    std::string name;
    std::optional<std::string> filename;
    std::string data;
    bool operator==(const Part&) const = default;
};

class Collector final : public PartSink {
public:
    void begin_part(const PartHeaders& headers) override { parts.push_back({headers.name, headers.filename, {}}); }
    void part_data(std::string_view bytes) override
    {
        parts.back().data.append(bytes);
        piece_sizes.push_back(bytes.size());
    }
    void end_part() override { ++ended; }

    std::vector<Part> parts;
    std::vector<std::size_t> piece_sizes;
    int ended = 0;
};

// Reads `body` split into pieces of `piece` bytes.
std::vector<Part> read_all(const std::string& body, std::size_t piece, const std::string& boundary = "b0undary")
{
    Collector collector;
    MultipartReader reader(boundary, collector);
    for (std::size_t i = 0; i < body.size(); i += piece)
        reader.feed(std::string_view(body).substr(i, piece));
    reader.finish();
    EXPECT_EQ(collector.ended, static_cast<int>(collector.parts.size()));
    return collector.parts;
}

const std::string BODY =
    "preamble to ignore\r\n"
    "--b0undary\r\n"
    "Content-Disposition: form-data; name=\"files\"; filename=\"a \\\"q\\\" \xC3\xA9.txt\"\r\n"
    "Content-Type: text/plain\r\n"
    "\r\n"
    "line one\r\n--b0undar\r\nx--b0undary is data\r\n"
    "--b0undary  \t\r\n"
    "content-disposition: FORM-DATA; filename=x.bin; name=files\r\n"
    "\r\n"
    "\r\n"
    "--b0undary\r\n"
    "Content-Disposition: form-data; name=\"note\"\r\n"
    "\r\n"
    "plain\r\n"
    "--b0undary--\r\n"
    "epilogue to ignore";

const std::vector<Part> EXPECTED = {
    {"files", "a \"q\" \xC3\xA9.txt", "line one\r\n--b0undar\r\nx--b0undary is data"},
    {"files", "x.bin", ""},
    {"note", std::nullopt, "plain"},
};

}  // namespace

TEST(MultipartReader, SameResultWhereverThePiecesBreak)
{
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{13},
                              std::size_t{64}, BODY.size()})
        EXPECT_EQ(read_all(BODY, piece), EXPECTED) << "pieces of " << piece;
}

TEST(MultipartReader, BodyMayStartWithTheBoundaryOrCarryNoParts)
{
    EXPECT_EQ(read_all("--b0undary--", 4), std::vector<Part>{});
    EXPECT_EQ(read_all("--b0undary\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n--b0undary--", 5),
              (std::vector<Part>{{"a", std::nullopt, "x"}}));
}

// Reads `body` the way the server does: straight into the reader's room, filling it each time.
Collector read_in_place(const std::string& body)
{
    Collector collector;
    MultipartReader reader("b0undary", collector);
    for (std::string_view rest = body; !rest.empty();) {
        const std::span<char> room = reader.prepare();
        const std::size_t size = std::min(room.size(), rest.size());
        std::copy_n(rest.data(), size, room.data());
        rest.remove_prefix(size);
        reader.commit(size);
    }
    reader.finish();
    return collector;
}

TEST(MultipartReader, LargePartsPassInLargePiecesAndDelimitersAcrossTheBufferAreFound)
{
    const std::string head = "--b0undary\r\nContent-Disposition: form-data; name=\"files\"; filename=\"v.mp4\"\r\n\r\n";
    const std::string tail = "\r\n--b0undary--\r\n";
    // Data that nearly holds the delimiter, so the search cannot skip through it.
    std::string pattern;
    for (int i = 0; pattern.size() < 3 * MultipartReader::BUFFER_BYTES; ++i)
        pattern += "\r\n--b0undar" + std::to_string(i);
    // The reader starts with two bytes of its own: sizes where the closing delimiter spans the
    // end of the first buffer, and a part of three buffers.
    const std::size_t first = MultipartReader::BUFFER_BYTES - 2 - head.size();
    std::vector<std::size_t> sizes = {3 * MultipartReader::BUFFER_BYTES - 7};
    for (std::size_t before = 0; before <= tail.size() + 1; ++before)
        sizes.push_back(first - before);
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string data = pattern.substr(0, size);
        const Collector collector = read_in_place(head + data + tail);
        ASSERT_EQ(collector.parts.size(), 1u);
        EXPECT_EQ(collector.parts[0].data, data);
        EXPECT_EQ(collector.ended, 1);
    }
}

TEST(MultipartReader, FileBytesReachTheSinkInPiecesOfNearlyTheWholeBuffer)
{
    const Collector collector = read_in_place(
        "--b0undary\r\nContent-Disposition: form-data; name=\"files\"; filename=\"a\"\r\n\r\n" +
        std::string(5 * MultipartReader::BUFFER_BYTES, 'x') + "\r\n--b0undary--");
    const auto& sizes = collector.piece_sizes;
    ASSERT_GE(sizes.size(), 5u);
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
        EXPECT_GE(sizes[i], MultipartReader::BUFFER_BYTES - 100) << "piece " << i;
}

TEST(MultipartReader, BrowsersEscapesOfQuoteAndLineEndsInFileNamesAreUndone)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"say %22hi%22.txt", "say \"hi\".txt"},
        {"a%0D%0Ab.txt", "a\r\nb.txt"},
        {"lower %0d%0a.txt", "lower \r\n.txt"},
        {"100%25 sure %20.txt", "100%25 sure %20.txt"},
        {"ends in %2", "ends in %2"},
        {"%", "%"},
    };
    for (const auto& [sent, name] : cases) {
        const std::string body = "--b0undary\r\nContent-Disposition: form-data; name=\"files\"; filename=\"" + sent +
                                 "\"\r\n\r\nx\r\n--b0undary--\r\n";
        const auto parts = read_all(body, body.size());
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].filename, name) << sent;
    }
}

TEST(MultipartReader, MalformedBodiesThrow)
{
    const std::vector<std::string> bodies = {
        "",
        "no boundary at all",
        "--b0undary\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nunterminated",
        "--b0undary\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n--b0undary",
        "--b0undaryjunk\r\n\r\nx\r\n--b0undary--",
        "--b0undary\r\nno colon\r\n\r\nx\r\n--b0undary--",
        "--b0undary\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\nx\r\n--b0undary--",
        "--b0undary\r\nX: " + std::string(20000, 'h') + "\r\n\r\nx\r\n--b0undary--",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 50));
        EXPECT_THROW(read_all(body, 3), MultipartError);
    }
}

TEST(MultipartBoundary, FromTheContentType)
{
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"multipart/form-data; boundary=abc", "abc"},
        {"Multipart/Form-Data;boundary=\"a b:c\"", "a b:c"},
        {"multipart/form-data; charset=utf-8; BOUNDARY=x-y", "x-y"},
        {"multipart/form-data", std::nullopt},
        {"multipart/form-data; boundary=", std::nullopt},
        {"multipart/form-data; boundary=" + std::string(71, 'a'), std::nullopt},
        {"multipart/mixed; boundary=abc", std::nullopt},
        {"application/json", std::nullopt},
    };
    for (const auto& [type, boundary] : cases)
        EXPECT_EQ(multipart_boundary(type), boundary) << type;
}
