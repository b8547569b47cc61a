#pragma once

#include <filesystem>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/verb.hpp>

#include "core/transfer/transfer_files.h"
#include "server/http/http_response.h"
#include "core/transfer/transfer_events.h"

class DeviceAccess;

// A request as a handler sees it.
struct Request {
    http::request_header<> header;
    std::string body;                 // small bodies only; uploads arrive as parts
    std::vector<std::string> params;  // percent-decoded path parameters, in pattern order
    // Upload routes: the upload field's parts, in order; nullopt for a plain field, not a file.
    std::vector<std::optional<UploadedFile>> parts;
    std::string client_address;  // the peer's IP address, as text
    TransferEvents* transfer_events = nullptr;  // where transfers are reported, if anywhere
    TransferReport* transfer = nullptr;          // upload routes: this upload's report, if any
    std::string device_name;  // the paired device it comes from, when known ("iPhone · Safari")
};

// A route handler: from request to answer. It may throw HttpError.
using Handler = std::function<Response(const Request&)>;

// Looks at an upload's header before any byte of its body is read, and throws HttpError to
// refuse it (a size that cannot fit, say).
using Admission = std::function<void(const http::request_header<>&)>;

// Answers an upload whose body could not be stored (a full disk, say), from its header and
// what went wrong.
using UploadFailure = std::function<Response(const http::request_header<>&, const std::exception_ptr&)>;

// Where a streamed request body goes. Bytes that arrived stay wherever `write` put them,
// even when the request is cut off: what a partial body means is the route's business.
class BodySink {
public:
    virtual ~BodySink() = default;
    // Takes the next bytes. May throw HttpError to refuse the rest of the body.
    virtual void write(std::string_view bytes) = 0;
    // The whole body has arrived (or there was none): the answer. May throw HttpError.
    virtual Response finish() = 0;
};

// Opens the sink for a request from its header and path parameters (the body is not read
// yet), or throws HttpError to refuse the request at once.
using SinkOpener = std::function<std::unique_ptr<BodySink>(const Request&)>;

// How a route takes its request body.
enum class BodyKind {
    small,      // read whole into memory, at most MAX_SMALL_BODY bytes
    multipart,  // streamed: the upload field's files are written to temporary files
    stream,     // streamed as it is into the route's own sink
};

inline constexpr std::size_t MAX_SMALL_BODY = 64 * 1024;

// Who may use a route while only paired devices may connect.
enum class RouteAccess {
    paired,  // a paired device only
    anyone,  // what a device needs to pair, and the icons
};

struct Route {
    http::verb method;
    std::vector<std::string> segments;  // "{…}" marks a parameter
    Handler handler;
    BodyKind body = BodyKind::small;
    std::size_t max_small_body = MAX_SMALL_BODY;  // small bodies
    std::string upload_field;               // multipart routes: the field whose files are kept
    std::filesystem::path upload_folder;    // multipart routes: where those files wait meanwhile
    Admission admit;                        // multipart routes, optional
    UploadFailure failed;                   // multipart routes, optional: else the error's own answer
    SinkOpener open_sink;                   // stream routes
    ErrorFormat errors = ErrorFormat::json;  // how its failures reach the client
    RouteAccess access = RouteAccess::paired;
};

// Where a request goes: a route with its parameters, or the status that refuses it.
struct RouteMatch {
    const Route* route = nullptr;
    std::vector<std::string> params;
    http::status refusal = http::status::ok;  // 400, 404 or 405 when there is no route
    const Route* path_route = nullptr;        // with 405: the path's first route, for who may learn of it
};

// The route table: patterns such as "/api/files" or "/download/shared/{filename}", where a
// placeholder matches one whole path segment, and a last one that ends in "+" ("{path+}")
// one or more, each a parameter of its own. HEAD is served by the GET route of a path
// unless the path has a HEAD route of its own.
class Router final {
public:
    // Adds a route whose body is small (or absent), at most `max_body` bytes. Routes are tried
    // in the order added.
    void add(http::verb method, std::string_view pattern, Handler handler, std::size_t max_body = MAX_SMALL_BODY,
             RouteAccess access = RouteAccess::paired);
    // Adds a GET route that a browser opens as a page: its failures answer as a small page.
    void add_page(std::string_view pattern, Handler handler, RouteAccess access = RouteAccess::paired);
    // Adds a POST route for a page's form without script: its failures answer as a small page.
    void add_form(std::string_view pattern, Handler handler, RouteAccess access = RouteAccess::paired);
    // Adds a route that takes a multipart upload, keeping the files of field `upload_field`
    // in temporary files in `upload_folder` (created when needed) until the request is over.
    // `admit`, when given, sees the header first; `failed`, when given, answers a body that
    // could not be stored.
    void add_upload(http::verb method, std::string_view pattern, std::string_view upload_field,
                    std::filesystem::path upload_folder, Handler handler, Admission admit = {},
                    UploadFailure failed = {});
    // Adds a route whose body, of any size, goes as it arrives into the sink `open` makes.
    void add_stream(http::verb method, std::string_view pattern, SinkOpener open);

    // Transfers through this table's routes are reported to `events` (none when null), which
    // must outlive every connection.
    void report_transfers_to(TransferEvents* events) { transfer_events_ = events; }
    TransferEvents* transfer_events() const { return transfer_events_; }
    // Who may use this table's routes (anyone when null); it must outlive every connection.
    void guard_with(DeviceAccess* access) { device_access_ = access; }
    DeviceAccess* device_access() const { return device_access_; }

    // The route for a method and request target.
    RouteMatch match(http::verb method, std::string_view target) const;

    // Runs a route's handler: its answer, or the answer to what it throws, in the route's
    // error format.
    static Response call(const Route& route, const Request& request);

private:
    std::vector<Route> routes_;
    TransferEvents* transfer_events_ = nullptr;
    DeviceAccess* device_access_ = nullptr;
};
