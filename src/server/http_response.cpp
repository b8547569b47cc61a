#include "server/http_response.h"

#include <cstdio>

HttpError::HttpError(http::status status, std::string content_type, std::string body)
    : std::runtime_error(body), status_(status), content_type_(std::move(content_type)), body_(std::move(body))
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

HttpError&& HttpError::with_header(std::string_view name, std::string_view value) &&
{
    fields_.emplace_back(name, value);
    return std::move(*this);
}

Response HttpError::response() const
{
    Response response = text_response(status_, content_type_, body_);
    for (const auto& [name, value] : fields_)
        response.header.set(name, value);
    return response;
}

std::string http_date(std::time_t seconds)
{
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm utc = platform::utc_time(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday], utc.tm_mday,
                  MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string json_text(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Response text_response(http::status status, std::string_view content_type, std::string body)
{
    Response response;
    response.header.result(status);
    response.header.set(http::field::content_type, content_type);
    response.body = std::move(body);
    return response;
}

Response json_response(http::status status, const nlohmann::ordered_json& value)
{
    return text_response(status, "application/json", json_text(value));
}

Response reason_response(http::status status)
{
    const auto reason = http::obsolete_reason(status);
    return json_response(status, {{"detail", std::string(reason.data(), reason.size())}});
}

Response internal_error_response()
{
    return text_response(http::status::internal_server_error, "text/plain; charset=utf-8", "Internal Server Error");
}
