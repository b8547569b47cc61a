#include "server/http/request_screen.h"

#include "core/access/device_access.h"
#include "core/text.h"
#include "server/access/device_cookie.h"
#include "server/uploads/multipart_reader.h"
#include "server/http/request_guard.h"

namespace {

// An HTTP/1.1 request names its host exactly once (RFC 9112, section 3.2).
bool host_field_well_formed(const http::request_header<>& header)
{
    const auto hosts = header.count(http::field::host);
    return hosts == 1 || (hosts == 0 && header.version() < 11);
}

// Methods that may change something, which other web sites must not send in a user's name.
bool changes_state(http::verb method)
{
    return method != http::verb::get && method != http::verb::head && method != http::verb::options;
}

// Why a request that has a route cannot go on, or 200 when it can.
http::status route_refusal(const http::request_header<>& header, std::optional<std::uint64_t> body_length,
                           const Route& route, std::string_view own_host_name)
{
    // Other web sites: no rebound host names, no cross-site requests that change anything.
    const auto host = header[http::field::host];
    if (!host_allowed(host, own_host_name) ||
        (changes_state(header.method()) && !origin_allowed(header[http::field::origin], host)))
        return http::status::forbidden;
    // The parser checks an announced length against its limit only while reading the header,
    // before the route and its limit are known.
    if (route.body == BodyKind::small && body_length.value_or(0) > route.max_small_body)
        return http::status::payload_too_large;
    // Another kind of body carries no files at all, and the handler says what is missing.
    const auto content_type = header[http::field::content_type];
    if (route.body == BodyKind::multipart && content_type.starts_with("multipart/") &&
        !multipart_boundary(content_type))
        return http::status::bad_request;
    return http::status::ok;
}

// Where a page sends a browser that is not paired: the code page, which takes it in.
constexpr std::string_view CODE_PAGE = "/pair";

// Names in `screening` the paired device whose cookie the request carries, and turns the
// request away when `route` is for paired devices only and only they may connect: a page
// to the code page, anything else with 401. True when turned away.
bool turned_away_unpaired(const http::request_header<>& header, const Route& route, DeviceAccess& access,
                          std::string_view client_address, Screening& screening)
{
    // A paired device is named in either mode; only the private one turns others away.
    if (const auto credential = cookie_value(header[http::field::cookie], DEVICE_COOKIE))
        screening.device = access.admit(*credential, client_address);
    access.saw(screening.device ? std::string_view(screening.device->id) : client_address, client_address);
    if (screening.device || access.mode() != AccessMode::paired || route.access != RouteAccess::paired)
        return false;
    if (route.errors == ErrorFormat::html) {
        screening.refusal =
            std::make_exception_ptr(HttpError(http::status::see_other).with_header("Location", CODE_PAGE));
    } else {
        screening.refusal = std::make_exception_ptr(
            HttpError(http::status::unauthorized, "Enter the code shown on the PC to use this device."));
    }
    return true;
}

}  // namespace

Screening screen_request(const http::request_header<>& header, std::optional<std::uint64_t> body_length,
                         const Router& router, std::string_view own_host_name, DeviceAccess* access,
                         std::string_view client_address)
{
    Screening screening;
    const auto refuse = [&screening](http::status status) {
        screening.refusal = std::make_exception_ptr(HttpError(status));
        return std::move(screening);
    };
    if (!host_field_well_formed(header))
        return refuse(http::status::bad_request);
    const auto encoding = header[http::field::content_encoding];
    if (!encoding.empty() && !iequals(encoding, "identity"))
        return refuse(http::status::unsupported_media_type);

    RouteMatch match = router.match(header.method(), header.target());
    if (!match.route) {
        // Which methods a path takes is for paired devices to learn, as the path's routes are.
        if (match.path_route && access && turned_away_unpaired(header, *match.path_route, *access, client_address, screening))
            return screening;
        return refuse(match.refusal);
    }
    screening.route = match.route;
    screening.params = std::move(match.params);
    if (const auto status = route_refusal(header, body_length, *match.route, own_host_name); status != http::status::ok)
        return refuse(status);
    if (access && turned_away_unpaired(header, *match.route, *access, client_address, screening))
        return screening;
    // A route may turn an upload down from its header, before the client sends the body.
    if (match.route->body == BodyKind::multipart && match.route->admit) {
        try {
            match.route->admit(header);
        } catch (...) {
            screening.refusal = std::current_exception();
        }
    }
    return screening;
}
