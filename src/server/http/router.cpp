#include "server/http/router.h"

#include <boost/url/parse.hpp>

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

// "{path+}": one or more segments, each its own parameter.
bool is_tail_placeholder(std::string_view segment) { return is_placeholder(segment) && segment.ends_with("+}"); }

// The parameters when `segments` fit the pattern, else nullopt.
std::optional<std::vector<std::string>> match_segments(const std::vector<std::string>& pattern,
                                                       const std::vector<std::string>& segments)
{
    const bool tail = !pattern.empty() && is_tail_placeholder(pattern.back());
    if (tail ? segments.size() < pattern.size() : pattern.size() != segments.size())
        return std::nullopt;
    std::vector<std::string> params;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (is_placeholder(pattern[i]))
            params.push_back(segments[i]);
        else if (pattern[i] != segments[i])
            return std::nullopt;
    }
    if (tail)
        params.insert(params.end(), segments.begin() + static_cast<std::ptrdiff_t>(pattern.size()), segments.end());
    return params;
}

}  // namespace

void Router::add(http::verb method, std::string_view pattern, Handler handler, std::size_t max_body,
                 RouteAccess access)
{
    routes_.push_back(
        Route{method, split_pattern(pattern), std::move(handler), BodyKind::small, max_body, {}, {}, {}, {}});
    routes_.back().access = access;
}

void Router::add_page(std::string_view pattern, Handler handler, RouteAccess access)
{
    add(http::verb::get, pattern, std::move(handler), MAX_SMALL_BODY, access);
    routes_.back().errors = ErrorFormat::html;
}

void Router::add_upload(http::verb method, std::string_view pattern, std::string_view upload_field,
                        std::filesystem::path upload_folder, Handler handler, Admission admit, UploadFailure failed)
{
    routes_.push_back(Route{method, split_pattern(pattern), std::move(handler), BodyKind::multipart, MAX_SMALL_BODY,
                            std::string(upload_field), std::move(upload_folder), std::move(admit),
                            std::move(failed)});
}

void Router::add_stream(http::verb method, std::string_view pattern, SinkOpener open)
{
    routes_.push_back(
        Route{method, split_pattern(pattern), {}, BodyKind::stream, MAX_SMALL_BODY, {}, {}, {}, {}, std::move(open)});
}

void Router::add_form(std::string_view pattern, Handler handler, RouteAccess access)
{
    add(http::verb::post, pattern, std::move(handler), MAX_SMALL_BODY, access);
    routes_.back().errors = ErrorFormat::html;
}

RouteMatch Router::match(http::verb method, std::string_view target) const
{
    // Origin form ("/a/b?q") from clients, absolute form ("http://host/a/b") from proxies.
    auto parsed = target.starts_with('/') ? urls::parse_origin_form(target) : urls::parse_absolute_uri(target);
    if (!parsed)
        return RouteMatch{nullptr, {}, http::status::bad_request};
    // Each segment is percent-decoded exactly once.
    std::vector<std::string> segments;
    for (auto segment : parsed->segments())
        segments.push_back(segment);

    const Route* path_route = nullptr;
    const Route* get_route = nullptr;  // what serves HEAD when the path has no HEAD route
    std::vector<std::string> get_params;
    for (const auto& route : routes_) {
        auto params = match_segments(route.segments, segments);
        if (!params)
            continue;
        if (!path_route)
            path_route = &route;
        if (route.method == method)
            return RouteMatch{&route, std::move(*params), http::status::ok};
        if (method == http::verb::head && route.method == http::verb::get && !get_route) {
            get_route = &route;
            get_params = std::move(*params);
        }
    }
    if (get_route)
        return RouteMatch{get_route, std::move(get_params), http::status::ok};
    if (path_route)
        return RouteMatch{nullptr, {}, http::status::method_not_allowed, path_route};
    return RouteMatch{nullptr, {}, http::status::not_found};
}

Response Router::call(const Route& route, const Request& request)
{
    return answer_or_error(route.errors, [&] { return route.handler(request); });
}
