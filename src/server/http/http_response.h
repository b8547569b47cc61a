#pragma once

#include <cstdint>
#include <functional>
#include <exception>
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

#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "core/transfer/transfer_events.h"
#include "server/http/body_source.h"

namespace http = boost::beast::http;

// A stretch of an open file to send as the body.
struct FileSlice {
    platform::File file;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// What a handler answers: status and header fields, and a body held in memory, read from a
// file while it is sent, or made while it is sent. The server adds the version,
// Content-Length and keep-alive.
struct Response {
    http::response_header<> header;
    std::string body;
    std::optional<FileSlice> file;
    std::unique_ptr<BodySource> source;
    std::unique_ptr<TransferReport> transfer;  // reports a file or made body's progress, when wanted
    // When set, the answer is what this makes on a worker thread instead, for work that would
    // hold up every connection of an I/O thread (decoding a picture, say). It may throw
    // HttpError.
    std::function<Response()> made_by_worker;

    std::uint64_t body_size() const
    {
        if (file)
            return file->length;
        return source ? source->size() : body.size();
    }
};

// How a route's failures reach the client: the API's JSON object {"detail": …}, or a small
// HTML page for routes that a browser opens as a page.
enum class ErrorFormat { json, html };

// A request that a handler refuses: thrown, and turned into its answer at one place, in the
// format of the route that refused it.
class HttpError final : public std::runtime_error {
public:
    // `status` with its reason phrase ("Not Found") as the detail.
    explicit HttpError(http::status status);
    // `status` with `detail`: a sentence, or for the API a list of field errors.
    HttpError(http::status status, nlohmann::ordered_json detail);

    // Adds a header field to the answer.
    HttpError&& with_header(std::string_view name, std::string_view value) &&;
    // Names the error for programs, as "code" beside "detail" in a JSON answer and in the
    // Error-Code header field: the phone page shows its own text for it, in its language.
    HttpError&& with_code(std::string_view code) &&;

    http::status status() const { return status_; }
    Response response(ErrorFormat format) const;

private:
    http::status status_;
    nlohmann::ordered_json detail_;
    std::string code_;
    std::vector<std::pair<std::string, std::string>> fields_;
};

// The answer to what serving a request threw: an HttpError's own answer, and for anything
// else the generic 500, which names no cause.
Response error_response(const std::exception_ptr& failure, ErrorFormat format);

// What `answer` returns, or the answer to what it throws.
template <typename Answer>
Response answer_or_error(ErrorFormat format, Answer&& answer)
{
    try {
        return std::forward<Answer>(answer)();
    } catch (...) {
        return error_response(std::current_exception(), format);
    }
}

// `seconds` since the Unix epoch as an HTTP date (RFC 9110 IMF-fixdate).
std::string http_date(std::time_t seconds);

// JSON text for an answer; invalid UTF-8 (file names are bytes on Linux) becomes U+FFFD.
std::string json_text(const nlohmann::ordered_json& value);

Response text_response(http::status status, std::string_view content_type, std::string body);
Response json_response(http::status status, const nlohmann::ordered_json& value);
