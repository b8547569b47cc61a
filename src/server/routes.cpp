#include "server/routes.h"

#include "core/constants.h"

void register_routes(Router& app)
{
    using http::verb;
    app.add(verb::get, "/", root);
    app.add(verb::get, "/phone", phone_page);
    app.add(verb::get, "/qr", qr_code);
    app.add(verb::get, "/favicon.ico", favicon);
    app.add(verb::get, "/app-icon.png", app_icon_png);
    app.add(verb::get, "/api/files", api_files);
    app.add(verb::get, "/api/settings", api_get_settings);
    app.add(verb::post, "/api/settings", api_save_settings);
    app.add_upload(verb::post, "/upload/iphone-to-pc", "files", upload_device_to_pc);
    app.add(verb::get, "/download/shared/{filename}", download_shared);
    app.add(verb::get, "/download/received/{filename}", download_received);
}

Response root(const Request&)
{
    return text_response(http::status::ok, "text/html; charset=utf-8",
                         std::string(APP_DISPLAY_NAME) + " v" + std::string(APP_VERSION) +
                             " is running. Open the app window on your PC.");
}
