#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/request_screen.h"

namespace {

Response unused(const Request&) { return {}; }

// Routes of each kind, an upload admitted up to 100 bytes.
Router screen_routes()
{
    Router router;
    router.add_page("/page", unused);
    router.add(http::verb::get, "/api", unused);
    router.add(http::verb::post, "/small", unused, 10);
    router.add_upload(http::verb::post, "/upload", "files", "unused", unused, [](const http::request_header<>& header) {
        const auto length = header[http::field::content_length];
        if (!length.empty() && std::stoull(std::string(length)) >= 100)
            throw HttpError(http::status::insufficient_storage, "No room.");
    });
    router.add_stream(http::verb::patch, "/stream/{id}", [](const Request&) -> std::unique_ptr<BodySink> {
        throw std::logic_error("the screen opens no sink");
    });
    return router;
}

http::status status_of(const Screening& screening)
{
    return screening.refusal ? error_response(screening.refusal, ErrorFormat::json).header.result()
                             : http::status::ok;
}

}  // namespace

TEST(RequestScreen, TableOfHeaders)
{
    const Router router = screen_routes();
    using Fields = std::vector<std::pair<std::string, std::string>>;
    const Fields host = {{"Host", "127.0.0.1:4862"}};
    const std::string form = "multipart/form-data; boundary=b";
    struct Case {
        std::string what;
        http::verb method;
        std::string target;
        Fields fields;
        std::optional<std::uint64_t> body_length;
        http::status status;
        bool routed;  // the route is known, and with it the format of the refusal
        unsigned version = 11;
    };
    const std::vector<Case> cases = {
        {"a page", http::verb::get, "/page?x=1", host, {}, http::status::ok, true},
        {"HEAD of a page", http::verb::head, "/page", host, {}, http::status::ok, true},
        {"absolute form", http::verb::get, "http://127.0.0.1:4862/api", host, {}, http::status::ok, true},
        {"no Host", http::verb::get, "/page", {}, {}, http::status::bad_request, false},
        {"no Host before HTTP/1.1", http::verb::get, "/page", {}, {}, http::status::ok, true, 10},
        {"two Hosts", http::verb::get, "/page", {{"Host", "a"}, {"Host", "b"}}, {}, http::status::bad_request, false},
        {"compressed body", http::verb::post, "/small", {{"Host", "a.local"}, {"Content-Encoding", "gzip"}}, 5,
         http::status::unsupported_media_type, false},
        {"identity body", http::verb::post, "/small", {{"Host", "a.local"}, {"Content-Encoding", "Identity"}}, 5,
         http::status::ok, true},
        {"unknown path", http::verb::get, "/nothing", host, {}, http::status::not_found, false},
        {"unknown method", http::verb::put, "/page", host, {}, http::status::method_not_allowed, false},
        {"malformed target", http::verb::get, "http://[", host, {}, http::status::bad_request, false},
        {"rebound host", http::verb::get, "/page", {{"Host", "evil.example"}}, {}, http::status::forbidden, true},
        {"the PC's own name", http::verb::get, "/page", {{"Host", "Studio-PC:4862"}}, {}, http::status::ok, true},
        {"another site posts", http::verb::post, "/small", {{"Host", "10.0.0.2"}, {"Origin", "http://evil.example"}}, 2,
         http::status::forbidden, true},
        {"the page posts", http::verb::post, "/small", {{"Host", "10.0.0.2"}, {"Origin", "http://10.0.0.2"}}, 2,
         http::status::ok, true},
        {"another site reads", http::verb::get, "/api", {{"Host", "10.0.0.2"}, {"Origin", "http://evil.example"}}, {},
         http::status::ok, true},
        {"another site patches", http::verb::patch, "/stream/x", {{"Host", "10.0.0.2"}, {"Origin", "null"}}, 1,
         http::status::forbidden, true},
        {"a patch", http::verb::patch, "/stream/x", host, 1 << 30, http::status::ok, true},
        {"small body at its limit", http::verb::post, "/small", host, 10, http::status::ok, true},
        {"small body past its limit", http::verb::post, "/small", host, 11, http::status::payload_too_large, true},
        {"chunked small body", http::verb::post, "/small", host, {}, http::status::ok, true},
        {"upload that fits", http::verb::post, "/upload", {{"Host", "a.local"}, {"Content-Type", form},
         {"Content-Length", "99"}}, 99, http::status::ok, true},
        {"upload past the room", http::verb::post, "/upload", {{"Host", "a.local"}, {"Content-Type", form},
         {"Content-Length", "100"}}, 100, http::status::insufficient_storage, true},
        {"form without boundary", http::verb::post, "/upload", {{"Host", "a.local"},
         {"Content-Type", "multipart/form-data"}}, 5, http::status::bad_request, true},
        {"not a form", http::verb::post, "/upload", {{"Host", "a.local"},
         {"Content-Type", "application/x-www-form-urlencoded"}}, 5, http::status::ok, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        http::request_header<> header;
        header.method(c.method);
        header.target(c.target);
        header.version(c.version);
        for (const auto& [name, value] : c.fields)
            header.insert(name, value);
        const Screening screening = screen_request(header, c.body_length, router, "studio-pc");
        EXPECT_EQ(status_of(screening), c.status);
        EXPECT_EQ(screening.route != nullptr, c.routed);
        if (screening.route)
            EXPECT_EQ(screening.errors(), c.target.starts_with("/page") ? ErrorFormat::html : ErrorFormat::json);
        else
            EXPECT_EQ(screening.errors(), ErrorFormat::json);
    }
}

TEST(RequestScreen, ARouteGetsItsPathParameters)
{
    const Router router = screen_routes();
    http::request_header<> header;
    header.method(http::verb::patch);
    header.target("/stream/a%20b");
    header.set(http::field::host, "127.0.0.1");
    const Screening screening = screen_request(header, 3, router, "");
    ASSERT_FALSE(screening.refusal);
    EXPECT_EQ(screening.params, std::vector<std::string>{"a b"});
}
