#include <string>

#include "core/file_names.h"
#include "core/transfer_tree.h"
#include "core/utf8_path.h"
#include "server/content_disposition.h"
#include "server/content_type.h"
#include "server/file_response.h"
#include "server/routes.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void file_not_found() { throw HttpError(http::status::not_found, "File not found"); }

// The decoded path segment reduced to a name directly inside a folder (final_component).
// Names that cannot denote a file there answer 404.
std::string download_name(std::string_view segment)
{
    // Checked whole first: what the reduction drops may not hide a NUL or broken text.
    if (segment.find('\0') != std::string_view::npos || !is_valid_utf8(segment))
        file_not_found();
    // Then as any name in a folder: never a Windows device or a file's alternate stream.
    segment = final_component(segment);
    if (!is_tree_segment(segment))
        file_not_found();
    return std::string(segment);
}

// A report for the file body, when transfers are reported and there is a body to send.
void report_download(Response& response, std::string_view folder_name, const std::string& name,
                     const Request& request)
{
    if (!request.transfer_events || !response.file)
        return;
    TransferInfo info = download_info(request, name, folder_name);
    info.start_bytes = response.file->offset;
    info.total_bytes = response.file->offset + response.file->length;
    info.whole_file = response.header.result() == http::status::ok;
    response.transfer = std::make_unique<TransferReport>(*request.transfer_events, std::move(info));
}

Response download_from(const fs::path& folder, std::string_view folder_name, const Request& request)
{
    fs::path path;
    std::string name;
    std::string shown;  // the name in the transfers, with its folders
    if (request.params.size() == 1) {
        name = download_name(request.params.front());
        path = folder / path_from_utf8(name);
        shown = name;
    } else {
        // A file inside a folder: every segment as it is, nothing reduced or through a link.
        const auto found = resolve_tree_path(folder, request.params, false);
        if (!found)
            file_not_found();
        path = *found;
        name = request.params.back();
        for (const auto& segment : request.params)
            shown += (shown.empty() ? "" : "/") + segment;
    }
    auto response = file_response(path, content_type_for(name), request.header);
    if (!response)
        file_not_found();
    response->header.set(http::field::content_disposition, attachment_disposition(name));
    response->header.set("X-Content-Type-Options", "nosniff");
    // A name comes back after the cleanup with other content: a browser asks each time, and
    // the validators make that cheap.
    response->header.set(http::field::cache_control, "no-cache");
    report_download(*response, folder_name, shown, request);
    return std::move(*response);
}

}  // namespace

TransferInfo download_info(const Request& request, std::string file_name, std::string_view folder_name)
{
    TransferInfo info;
    info.direction = TransferDirection::download;
    info.file_name = std::move(file_name);
    info.folder = folder_name;
    info.client_address = request.client_address;
    info.device_name = request.device_name;
    return info;
}

Response download_shared(const DataFolders& folders, const Request& request)
{
    return download_from(folders.shared(), "shared", request);
}

Response download_received(const DataFolders& folders, const Request& request)
{
    return download_from(folders.received(), "received", request);
}
