#include "server/http_response.h"

namespace {

std::string_view reason_of(http::status status)
{
    auto reason = http::obsolete_reason(status);
    return std::string_view(reason.data(), reason.size());
}

}  // namespace

HttpError::HttpError(http::status status, std::string content_type, std::string body)
    : std::runtime_error(std::string(reason_of(status))),
      status_(status),
      content_type_(std::move(content_type)),
      body_(std::move(body))
{
}

HttpError HttpError::json(http::status status, nlohmann::ordered_json detail)
{
    return HttpError(status, "application/json", json_text(nlohmann::ordered_json{{"detail", std::move(detail)}}));
}

HttpError HttpError::html(http::status status, std::string_view text)
{
    return HttpError(status, "text/html; charset=utf-8", std::string(text));
}

nlohmann::ordered_json reason_detail(http::status status)
{
    return nlohmann::ordered_json{{"detail", std::string(reason_of(status))}};
}

std::string json_text(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

http::response<http::string_body> text_response(http::status status, std::string_view content_type,
                                                std::string body, unsigned version, bool keep_alive)
{
    http::response<http::string_body> response{status, version};
    response.set(http::field::content_type, content_type);
    response.body() = std::move(body);
    response.keep_alive(keep_alive);
    response.prepare_payload();
    return response;
}

http::response<http::string_body> json_response(http::status status, const nlohmann::ordered_json& value,
                                                unsigned version, bool keep_alive)
{
    return text_response(status, "application/json", json_text(value), version, keep_alive);
}

http::response<http::string_body> error_response(const HttpError& error, unsigned version, bool keep_alive)
{
    return text_response(error.status(), error.content_type(), error.body(), version, keep_alive);
}

http::response<http::string_body> internal_error_response(unsigned version, bool keep_alive)
{
    return text_response(http::status::internal_server_error, "text/plain; charset=utf-8",
                         "Internal Server Error", version, keep_alive);
}
