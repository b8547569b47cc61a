#include "server/router.h"

#include <boost/url/parse.hpp>

#include <optional>

namespace urls = boost::urls;

namespace {

bool is_placeholder(std::string_view segment)
{
    return segment.size() >= 2 && segment.front() == '{' && segment.back() == '}';
}

// "/a/{b}" gives {"a", "{b}"}; "/" gives none, as the target "/" does.
std::vector<std::string> split_pattern(std::string_view pattern)
{
    std::vector<std::string> segments;
    pattern.remove_prefix(1);
    while (!pattern.empty()) {
        const auto slash = pattern.find('/');
        segments.emplace_back(pattern.substr(0, slash));
        pattern.remove_prefix(slash == std::string_view::npos ? pattern.size() : slash + 1);
    }
    return segments;
}

// The decoded segments of the request target's path; nullopt when it is no origin-form target.
std::optional<std::vector<std::string>> target_segments(std::string_view target)
{
    auto parsed = urls::parse_origin_form(target);
    if (!parsed)
        return std::nullopt;
    std::vector<std::string> segments;
    for (auto segment : parsed->segments())
        segments.push_back(segment);
    return segments;
}

// The parameters when `segments` fit the pattern, else nullopt.
std::optional<std::vector<std::string>> match_segments(const std::vector<std::string>& pattern,
                                                       const std::vector<std::string>& segments)
{
    if (pattern.size() != segments.size())
        return std::nullopt;
    std::vector<std::string> params;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (is_placeholder(pattern[i]))
            params.push_back(segments[i]);
        else if (pattern[i] != segments[i])
            return std::nullopt;
    }
    return params;
}

}  // namespace

void Router::add(http::verb method, std::string_view pattern, Handler handler)
{
    routes_.push_back(Route{method, split_pattern(pattern), handler});
}

Response Router::dispatch(http::request<http::string_body> message) const
{
    const unsigned version = message.version();
    const bool keep_alive = message.keep_alive();
    try {
        auto segments = target_segments(message.target());
        if (!segments)
            return json_response(http::status::bad_request, reason_detail(http::status::bad_request), version, false);

        bool path_known = false;
        for (const auto& route : routes_) {
            auto params = match_segments(route.segments, *segments);
            if (!params)
                continue;
            path_known = true;
            if (route.method != message.method())
                continue;
            return route.handler(Request{std::move(message), std::move(*params)});
        }
        const auto status = path_known ? http::status::method_not_allowed : http::status::not_found;
        return json_response(status, reason_detail(status), version, keep_alive);
    } catch (const HttpError& error) {
        return error_response(error, version, keep_alive);
    } catch (...) {
        return internal_error_response(version, keep_alive);
    }
}
