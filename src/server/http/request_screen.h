#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/paired_devices.h"
#include "server/http/router.h"

class DeviceAccess;

// What the server makes of a request from its header alone, before any byte of its body: the
// route that takes it, or the answer that turns it away.
struct Screening {
    const Route* route = nullptr;      // the route when there is one, even one that refuses
    std::vector<std::string> params;   // its path parameters
    std::exception_ptr refusal;        // when set, what turns the request away (an HttpError)
    std::optional<PairedDevice> device;  // the paired device whose cookie it carries

    // How failures reach the client: in the route's format, or the API's without a route.
    ErrorFormat errors() const { return route ? route->errors : ErrorFormat::json; }
};

// Screens a request header, in this order: one Host field (none only before HTTP/1.1) and an
// uncompressed body; a route for the method and path (where the path has routes but not for this
// method, a client that `access` turns away hears that first, never 405); a Host that names this
// PC, one way or another, with `own_host_name` its name; on a request that changes anything, no
// other site's Origin; with `access`, the paired device its cookie names, which a route for paired
// devices needs while only they may connect (without it, 401 for the API and a redirect to the code
// page for a page); a body the route can read: a small body whose announced length (`body_length`,
// none when chunked or absent) fits its limit, a multipart content type with a boundary; and last
// the route's own admission of an upload, which may throw HttpError. `client_address` is the
// peer's.
Screening screen_request(const http::request_header<>& header, std::optional<std::uint64_t> body_length,
                         const Router& router, std::string_view own_host_name, DeviceAccess* access = nullptr,
                         std::string_view client_address = {});
