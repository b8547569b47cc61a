#include "server/http/http_response.h"

#include <cstdio>

namespace {

std::string reason_of(http::status status)
{
    const auto reason = http::obsolete_reason(status);
    return std::string(reason.data(), reason.size());
}

std::string text_of(const nlohmann::ordered_json& detail)
{
    return detail.is_string() ? detail.get<std::string>() : json_text(detail);
}

std::string html_escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A page a phone's browser shows on its own, with the way back to the phone page.
std::string error_page(http::status status, std::string_view text)
{
    const std::string title = std::to_string(static_cast<unsigned>(status)) + " " + reason_of(status);
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           html_escaped(title) + "</title></head>\n<body>\n<h1>" + html_escaped(text) +
           "</h1>\n<p><a href=\"/phone\">Back to the phone page</a></p>\n</body>\n</html>\n";
}

}  // namespace

HttpError::HttpError(http::status status) : HttpError(status, reason_of(status)) {}

HttpError::HttpError(http::status status, nlohmann::ordered_json detail)
    : std::runtime_error(text_of(detail)), status_(status), detail_(std::move(detail))
{
}

HttpError&& HttpError::with_header(std::string_view name, std::string_view value) &&
{
    fields_.emplace_back(name, value);
    return std::move(*this);
}

HttpError&& HttpError::with_code(std::string_view code) &&
{
    code_ = code;
    return std::move(*this);
}

Response HttpError::response(ErrorFormat format) const
{
    nlohmann::ordered_json body = {{"detail", detail_}};
    if (!code_.empty())
        body["code"] = code_;
    Response response = format == ErrorFormat::json
                            ? json_response(status_, body)
                            : text_response(status_, "text/html; charset=utf-8", error_page(status_, what()));
    for (const auto& [name, value] : fields_)
        response.header.set(name, value);
    // An answer to HEAD has no body to read the code from.
    if (!code_.empty())
        response.header.set("Error-Code", code_);
    return response;
}

Response error_response(const std::exception_ptr& failure, ErrorFormat format)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& error) {
        return error.response(format);
    } catch (...) {
        return HttpError(http::status::internal_server_error).response(format);
    }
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
