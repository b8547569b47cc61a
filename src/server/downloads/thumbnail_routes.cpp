#include "server/downloads/thumbnail_routes.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/pictures/thumbnail_cache.h"
#include "server/downloads/file_response.h"
#include "server/downloads/named_file.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void no_thumbnail() { throw HttpError(http::status::not_found, "No thumbnail"); }

Response send_thumbnail(const fs::path& jpeg, const http::request_header<>& request)
{
    auto response = file_response(jpeg, "image/jpeg", request);
    if (!response)
        no_thumbnail();  // removed with its file meanwhile
    response->header.set("X-Content-Type-Options", "nosniff");
    // The page's address for it carries the file's size and time: a file replaced under its
    // name is asked for anew.
    response->header.set(http::field::cache_control, "private, max-age=86400");
    return std::move(*response);
}

Response thumbnail(const DataFolders& folders, const fs::path& root, std::string_view root_name,
                   const Request& request)
{
    const NamedFile named = named_file(root, request.params);
    const auto stat = platform::stat_path(named.path);
    if (!stat || !stat->regular)
        no_thumbnail();
    const ThumbnailCache cache(folders.thumbnails());
    const ThumbnailCache::Kept kept = cache.find(root_name, named.relative, *stat);
    if (kept.jpeg)
        return send_thumbnail(*kept.jpeg, request.header);
    if (kept.refused)
        no_thumbnail();
    // Decoding a picture takes long enough to hold up every connection of this thread.
    Response later;
    later.made_by_worker = [cache, root_name, named, header = request.header] {
        // As the file is now, not as it was when the request came.
        const auto now = platform::stat_path(named.path);
        if (!now || !now->regular)
            no_thumbnail();
        const ThumbnailCache::Kept made = cache.make(root_name, named.relative, named.path, *now);
        if (!made.jpeg)
            no_thumbnail();
        return send_thumbnail(*made.jpeg, header);
    };
    return later;
}

}  // namespace

void register_thumbnail_routes(Router& router, const DataFolders& folders)
{
    router.add(http::verb::get, "/thumb/shared/{path+}", [folders](const Request& request) {
        return thumbnail(folders, folders.shared(), "shared", request);
    });
    router.add(http::verb::get, "/thumb/received/{path+}", [folders](const Request& request) {
        return thumbnail(folders, folders.received(), "received", request);
    });
}
