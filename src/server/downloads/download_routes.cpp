#include <string>

#include "server/downloads/content_disposition.h"
#include "server/downloads/content_type.h"
#include "server/downloads/file_response.h"
#include "server/downloads/named_file.h"
#include "server/routes.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void file_not_found() { throw HttpError(http::status::not_found, "File not found"); }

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
    const NamedFile named = named_file(folder, request.params);
    auto response = file_response(named.path, content_type_for(named.name), request.header);
    if (!response)
        file_not_found();
    response->header.set(http::field::content_disposition, attachment_disposition(named.name));
    response->header.set("X-Content-Type-Options", "nosniff");
    // A name comes back after the cleanup with other content: a browser asks each time, and
    // the validators make that cheap.
    response->header.set(http::field::cache_control, "no-cache");
    // The name in the transfers, with its folders.
    report_download(*response, folder_name, named.relative, request);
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
