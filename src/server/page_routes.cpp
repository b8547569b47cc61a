#include "core/paths.h"
#include "server/file_response.h"
#include "server/routes.h"

namespace {

Response icon_response(const char* name, std::string_view content_type, const Request& request)
{
    auto response = file_response(IMG_DIR / name, content_type, request.header[http::field::range]);
    if (!response)
        throw HttpError::html(http::status::not_found, "Icon not found");
    return std::move(*response);
}

}  // namespace

Response phone_page(const Request&) { throw HttpError::json(http::status::not_found, "Not Found"); }

Response qr_code(const Request&) { throw HttpError::json(http::status::not_found, "Not Found"); }

Response favicon(const Request& request)
{
    try {
        return icon_response("icon.ico", "image/x-icon", request);
    } catch (const HttpError&) {
        return icon_response("icon.png", "image/png", request);
    }
}

Response app_icon_png(const Request& request) { return icon_response("icon.png", "image/png", request); }
