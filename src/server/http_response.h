#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <nlohmann/json.hpp>

#include "core/platform.h"
#include "core/transfer_events.h"

namespace http = boost::beast::http;

// A stretch of an open file to send as the body.
struct FileSlice {
    platform::File file;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// What a handler answers: status and header fields, and a body held in memory or read from a
// file while it is sent. The server adds the version, Content-Length and keep-alive.
struct Response {
    http::response_header<> header;
    std::string body;
    std::optional<FileSlice> file;
    std::unique_ptr<TransferReport> transfer;  // reports a file body's progress, when wanted

    std::uint64_t body_size() const { return file ? file->length : body.size(); }
};

// A request that a handler refuses: thrown, and turned into its answer at one place.
class HttpError final : public std::runtime_error {
public:
    // Answers `status` with the JSON error object {"detail": detail}.
    static HttpError json(http::status status, nlohmann::ordered_json detail);
    // Answers `status` with a short HTML text (such as "File not found").
    static HttpError html(http::status status, std::string_view text);

    // Adds a header field to the answer.
    HttpError&& with_header(std::string_view name, std::string_view value) &&;

    Response response() const;

private:
    HttpError(http::status status, std::string content_type, std::string body);

    http::status status_;
    std::string content_type_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> fields_;
};

// `seconds` since the Unix epoch as an HTTP date (RFC 9110 IMF-fixdate).
std::string http_date(std::time_t seconds);

// JSON text for an answer; invalid UTF-8 (file names are bytes on Linux) becomes U+FFFD.
std::string json_text(const nlohmann::ordered_json& value);

Response text_response(http::status status, std::string_view content_type, std::string body);
Response json_response(http::status status, const nlohmann::ordered_json& value);
// {"detail": "<reason phrase>"} with that status, as for 404 and 405.
Response reason_response(http::status status);
// The generic failure answer; it names no cause.
Response internal_error_response();
