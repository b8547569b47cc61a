#include "server/routes.h"

#include "core/constants.h"
#include "core/store/shared_texts.h"
#include "server/uploads/resumable_routes.h"
#include "server/downloads/thumbnail_routes.h"
#include "server/page/view_page.h"
#include "server/downloads/zip_routes.h"

void register_routes(Router& router, const DataFolders& folders, const ResourceFolders& resources,
                     std::shared_ptr<const PageCatalogues> texts, FreeSpace free_space, PhoneUrlSource phone_url)
{
    using http::verb;
    // Each handler gets what it reads and writes along with the request.
    const auto with_folders = [folders](Response (*handler)(const DataFolders&, const Request&)) {
        return [folders, handler](const Request& request) { return handler(folders, request); };
    };
    const auto with_resources = [resources](Response (*handler)(const ResourceFolders&, const Request&)) {
        return [resources, handler](const Request& request) { return handler(resources, request); };
    };

    // Open to anyone, also while only paired devices may connect: the plain status text and
    // the icons that the code page shows.
    router.add_page("/", root, RouteAccess::anyone);
    router.add_page("/phone",
                    [folders, resources, texts](const Request& request) {
                        return phone_page(folders, resources, *texts, request);
                    });
    router.add_page("/qr", [phone_url](const Request& request) { return qr_code(phone_url, request); });
    router.add_page("/favicon.ico", with_resources(favicon), RouteAccess::anyone);
    router.add_page("/app-icon.png", with_resources(app_icon_png), RouteAccess::anyone);
    router.add_page("/keep-awake.mp4", with_resources(keep_awake_mp4));
    router.add_page("/keep-awake.webm", with_resources(keep_awake_webm));
    router.add(verb::get, "/api/files", with_folders(api_files));
    router.add(verb::get, "/api/settings", with_folders(api_get_settings));
    router.add(verb::post, "/api/settings", with_folders(api_save_settings));
    router.add_upload(verb::post, "/upload/iphone-to-pc", "files", folders.incoming(),
                      with_folders(upload_device_to_pc),
                      [folders, free_space](const http::request_header<>& header) {
                          admit_upload_size(header, upload_room(free_space, folders.received()));
                      },
                      upload_not_stored);
    register_resumable_routes(router, std::make_shared<ResumableUploads>(folders, free_space));
    router.add(verb::get, "/api/texts", with_folders(api_list_texts));
    // Room for a text at its longest with every character escaped. A phone may send 20 texts
    // in a row, then 10 a second.
    router.add(
        verb::post, "/api/texts",
        [folders, rate = std::make_shared<PostRate>(10, 20)](const Request& request) {
            return api_post_text(folders, *rate, request);
        },
        6 * MAX_TEXT_BYTES + 1024);
    router.add(verb::delete_, "/api/texts/{id}", with_folders(api_delete_text));
    router.add(verb::get, "/api/files/shared/{path+}", with_folders(api_folder_files_shared));
    router.add(verb::get, "/api/files/received/{path+}", with_folders(api_folder_files_received));
    router.add_page("/download/shared/{path+}", with_folders(download_shared));
    router.add_page("/download/received/{path+}", with_folders(download_received));
    register_zip_routes(router, folders);
    register_thumbnail_routes(router, folders);
    router.add_page("/view/shared/{path+}", [folders, resources, texts](const Request& request) {
        return view_page(folders, resources, *texts, folders.shared(), "shared", request);
    });
    router.add_page("/view/received/{path+}", [folders, resources, texts](const Request& request) {
        return view_page(folders, resources, *texts, folders.received(), "received", request);
    });
}

Response root(const Request&)
{
    return text_response(http::status::ok, "text/html; charset=utf-8",
                         std::string(APP_DISPLAY_NAME) + " v" + std::string(APP_VERSION) +
                             " is running. Open the app window on your PC.");
}
