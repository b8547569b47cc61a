#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/beast/http/message_generator.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <nlohmann/json.hpp>

namespace http = boost::beast::http;

// What a handler answers with; any body type fits.
using Response = http::message_generator;

// A request that a handler refuses: thrown, and turned into its answer at one place.
class HttpError final : public std::runtime_error {
public:
    // Answers `status` with the JSON error object {"detail": detail}.
    static HttpError json(http::status status, nlohmann::ordered_json detail);
    // Answers `status` with a short HTML text (such as "File not found").
    static HttpError html(http::status status, std::string_view text);

    http::status status() const { return status_; }
    const std::string& content_type() const { return content_type_; }
    const std::string& body() const { return body_; }

private:
    HttpError(http::status status, std::string content_type, std::string body);

    http::status status_;
    std::string content_type_;
    std::string body_;
};

// {"detail": "<reason phrase of status>"}, as JSON.
nlohmann::ordered_json reason_detail(http::status status);

// JSON text for an answer; invalid UTF-8 (file names are bytes on Linux) becomes U+FFFD.
std::string json_text(const nlohmann::ordered_json& value);

// A complete answer with the given body.
http::response<http::string_body> text_response(http::status status, std::string_view content_type,
                                                std::string body, unsigned version, bool keep_alive);
http::response<http::string_body> json_response(http::status status, const nlohmann::ordered_json& value,
                                                unsigned version, bool keep_alive);
http::response<http::string_body> error_response(const HttpError& error, unsigned version, bool keep_alive);

// The generic failure answer; it names no cause.
http::response<http::string_body> internal_error_response(unsigned version, bool keep_alive);
