#include "server/routes.h"

#include "core/constants.h"

void register_routes(Router& app)
{
    app.add(http::verb::get, "/", root);
}

Response root(const Request& request)
{
    std::string body = std::string(APP_DISPLAY_NAME) + " v" + std::string(APP_VERSION) +
                       " is running. Open the app window on your PC.";
    return text_response(http::status::ok, "text/html; charset=utf-8", std::move(body), request.message.version(),
                         request.message.keep_alive());
}
