#include "core/transfer/cleanup.h"
#include "core/transfer/file_info.h"
#include "core/store/settings.h"
#include "link/device_url.h"
#include "link/qr_code.h"
#include "server/downloads/file_response.h"
#include "server/page/phone_page.h"
#include "server/page/request_language.h"
#include "server/routes.h"

namespace {

// Large enough for a phone camera at arm's length from the PC's screen.
constexpr int QR_MODULE_PIXELS = 10;

Response icon_response(const ResourceFolders& resources, const char* name, std::string_view content_type,
                       const Request& request)
{
    auto response = file_response(resources.img / name, content_type, request.header);
    if (!response)
        throw HttpError(http::status::not_found, "Icon not found");
    return std::move(*response);
}

}  // namespace

Response phone_page(const DataFolders& folders, const ResourceFolders& resources, const PageCatalogues& texts,
                    const Request& request)
{
    const PageTexts& language = request_page_texts(texts, request);
    const auto files = cleanup_and_list_transfer_files(folders);
    const Settings config = load_config(folders);
    const std::string_view agent = request.header[http::field::user_agent];
    // iPadOS may say it is a Mac; the hint is then missed, not wrong.
    const bool ios = agent.find("iPhone") != std::string_view::npos || agent.find("iPad") != std::string_view::npos ||
                     agent.find("iPod") != std::string_view::npos;
    const PageRequest page_request{std::string(request.header[http::field::host]),
                                   std::string(request.header.target()), ios};
    Response response = text_response(http::status::ok, "text/html; charset=utf-8",
                                      render_phone_page(resources, files, config, page_request, texts, language));
    response.header.set(http::field::cache_control, "no-store");
    mark_page_language(response, request, language);
    return response;
}

std::string best_phone_url() { return device_url(); }

Response qr_code(const PhoneUrlSource& phone_url, const Request&)
{
    Response response = text_response(http::status::ok, "image/png", qr_png(make_qr_matrix(phone_url()), QR_MODULE_PIXELS));
    response.header.set(http::field::cache_control, "no-store");
    return response;
}

Response favicon(const ResourceFolders& resources, const Request& request)
{
    try {
        return icon_response(resources, "icon.ico", "image/x-icon", request);
    } catch (const HttpError&) {
        return icon_response(resources, "icon.png", "image/png", request);
    }
}

Response app_icon_png(const ResourceFolders& resources, const Request& request)
{
    return icon_response(resources, "icon.png", "image/png", request);
}

Response keep_awake_mp4(const ResourceFolders& resources, const Request& request)
{
    return icon_response(resources, "keep-awake.mp4", "video/mp4", request);
}

Response keep_awake_webm(const ResourceFolders& resources, const Request& request)
{
    return icon_response(resources, "keep-awake.webm", "video/webm", request);
}
