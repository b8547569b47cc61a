#include "server/page/view_page.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <kainjow/mustache.hpp>

#include "core/transfer/cleanup.h"
#include "core/transfer/file_names.h"
#include "core/transfer/transfer_tree.h"
#include "server/downloads/content_disposition.h"
#include "server/downloads/named_file.h"
#include "server/page/phone_page.h"
#include "server/page/request_language.h"

namespace fs = std::filesystem;
namespace mustache = kainjow::mustache;

namespace {

// The address of `relative` ("Holiday/b.jpg") under `route` ("/view/shared"), each name encoded.
std::string address_of(std::string_view route, std::string_view relative)
{
    std::string address(route);
    std::size_t from = 0;
    for (;;) {
        const auto slash = relative.find('/', from);
        address += '/';
        address += percent_encode(relative.substr(from, slash == std::string_view::npos ? slash : slash - from));
        if (slash == std::string_view::npos)
            return address;
        from = slash + 1;
    }
}

// The pictures and videos of the list that shows `named`, in its order: the transfer folder's
// own files, or the files of the folder it is in at any depth, as the page lists them.
std::vector<std::string> viewable_neighbours(const DataFolders& folders, const fs::path& root,
                                             std::string_view root_name, const Request& request)
{
    std::vector<std::string> found;
    if (request.params.size() == 1) {
        const TransferListing listing = cleanup_and_list_transfer_files(folders);
        for (const auto& file : root_name == "shared" ? listing.shared : listing.received) {
            if (!file.folder && view_kind(file.name) != ViewKind::none)
                found.push_back(file.name);
        }
        return found;
    }
    const std::string& top = request.params.front();
    const auto folder = resolve_tree_path(root, std::span(&top, 1), true);
    if (!folder)
        return found;
    for (const TreeFile& file : list_tree(*folder, MAX_TREE_DEPTH - 1).files) {
        if (view_kind(file.relative) != ViewKind::none)
            found.push_back(top + "/" + file.relative);
    }
    return found;
}

}  // namespace

Response view_page(const DataFolders& folders, const ResourceFolders& resources, const PageCatalogues& catalogues,
                   const fs::path& root, std::string_view root_name, const Request& request)
{
    const NamedFile named = named_file(root, request.params);
    const ViewKind kind = view_kind(named.name);
    const auto stat = platform::stat_path(named.path);
    if (kind == ViewKind::none || !stat || !stat->regular)
        throw HttpError(http::status::not_found, "File not found");

    const PageTexts& texts = request_page_texts(catalogues, request);
    const std::string view_route = "/view/" + std::string(root_name);
    const std::string download_route = "/download/" + std::string(root_name);
    mustache::data values;
    values.set("lang", texts.tag());
    values.set("dir", texts.direction());
    values.set("t", texts.template_texts());
    values.set("name", named.name);
    values.set("is_picture", kind == ViewKind::picture);
    values.set("is_video", kind == ViewKind::video);
    values.set("file_url", address_of(download_route, named.relative));
    values.set("thumb_url", address_of("/thumb/" + std::string(root_name), named.relative));
    const std::vector<std::string> neighbours = viewable_neighbours(folders, root, root_name, request);
    const auto at = std::find(neighbours.begin(), neighbours.end(), named.relative);
    if (at != neighbours.end() && at != neighbours.begin())
        values.set("previous_url", address_of(view_route, *std::prev(at)));
    if (at != neighbours.end() && std::next(at) != neighbours.end())
        values.set("next_url", address_of(view_route, *std::next(at)));

    const std::string source = read_template(resources, "view.html");
    mustache::mustache page(source);
    const std::string html = page.render(values);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    Response response = text_response(http::status::ok, "text/html; charset=utf-8", html);
    response.header.set(http::field::cache_control, "no-store");
    mark_page_language(response, request, texts);
    return response;
}
