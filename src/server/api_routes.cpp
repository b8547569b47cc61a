#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/transfer/cleanup.h"
#include "core/transfer/file_info.h"
#include "core/store/settings.h"
#include "core/transfer/transfer_files.h"
#include "core/transfer/transfer_tree.h"
#include "server/page/file_list_json.h"
#include "server/http/json_body.h"
#include "server/page/phone_page.h"
#include "server/routes.h"
#include "server/uploads/transfer_failure.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

json field_error(const char* type, json location, const char* message)
{
    return {{"type", type}, {"loc", std::move(location)}, {"msg", message}};
}

}  // namespace

Response api_files(const DataFolders& folders, const Request&)
{
    const TransferListing files = cleanup_and_list_transfer_files(folders);
    std::string body = R"({"received_files":)";
    body += file_infos_json_text(files.received);
    body += R"(,"shared_files":)";
    body += file_infos_json_text(files.shared);
    body += R"(,"config":)";
    body += json_text(load_config(folders));
    body += '}';
    return text_response(http::status::ok, "application/json", std::move(body));
}

namespace {

Response folder_files(const fs::path& root, const Request& request)
{
    const auto folder = resolve_tree_path(root, request.params, true);
    if (!folder)
        throw HttpError(http::status::not_found, "Folder not found").with_code("not_found");
    std::vector<FileInfo> files;
    for (const TreeFile& file : list_tree(*folder, MAX_TREE_DEPTH - request.params.size()).files)
        files.push_back({file.relative, file.stat.size, file_size_label(file.stat.size), file.stat.mtime, false, 0});
    std::string body = R"({"files":)";
    body += file_infos_json_text(files);
    body += '}';
    return text_response(http::status::ok, "application/json", std::move(body));
}

}  // namespace

Response api_folder_files_shared(const DataFolders& folders, const Request& request)
{
    return folder_files(folders.shared(), request);
}

Response api_folder_files_received(const DataFolders& folders, const Request& request)
{
    return folder_files(folders.received(), request);
}

// The settings file is shared with the window, which may hold it a while (a save that waits
// for a file held open): read and written on a worker, never on a thread that serves connections.
Response api_get_settings(const DataFolders& folders, const Request&)
{
    Response later;
    later.made_by_worker = [folders] { return json_response(http::status::ok, load_config(folders)); };
    return later;
}

Response api_save_settings(const DataFolders& folders, const Request& request)
{
    Response later;
    later.made_by_worker = [folders, body = json_object_body(request)] {
        const Settings config = update_config(folders, [&](Settings& config) {
            // `shared_retention` is read second, so it decides when both are given.
            for (const char* key : {"auto_cleanup", "shared_retention"}) {
                if (!body.contains(key))
                    continue;
                if (!is_retention_key(body[key]))
                    throw HttpError(http::status::bad_request, "Invalid cleanup setting.").with_code("invalid_setting");
                set_retention(config, *retention_from_key(body[key].get<std::string>()));
            }
        });
        cleanup_transfer_files(folders);
        return json_response(http::status::ok, {{"status", "ok"}, {"config", config}});
    };
    return later;
}

namespace {

// Stores every part in the received folder; their names there. 422 without any file.
json store_uploads(const DataFolders& folders, const std::vector<std::optional<UploadedFile>>& parts,
                   TransferReport* transfer)
{
    if (parts.empty()) {
        throw HttpError(http::status::unprocessable_entity,
                        json::array({field_error("missing", {"body", "files"}, "Field required")}));
    }
    json invalid = json::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            invalid.push_back(field_error("value_error", {"body", "files", i}, "Expected a file, got a text field"));
    }
    if (!invalid.empty())
        throw HttpError(http::status::unprocessable_entity, invalid);

    json saved = json::array();
    for (const auto& part : parts) {
        saved.push_back(save_upload_file(*part, folders.received()));
        if (transfer)
            transfer->saved_as(saved.back().get<std::string>());
    }
    return saved;
}

// A browser posting the page's form itself (script off) takes HTML; script and other clients
// take JSON.
bool wants_page(const http::request_header<>& header)
{
    return header[http::field::accept].find("text/html") != std::string_view::npos;
}

Response see_other(const std::string& location)
{
    Response response;
    response.header.result(http::status::see_other);
    response.header.set(http::field::location, location);
    response.header.set(http::field::cache_control, "no-store");
    return response;
}

}  // namespace

Response upload_device_to_pc(const DataFolders& folders, const Request& request)
{
    if (!wants_page(request.header)) {
        const json saved = store_uploads(folders, request.parts, request.transfer);
        return json_response(http::status::ok, {{"status", "ok"}, {"saved", saved}});
    }
    // The form sends an empty, nameless file when none was chosen.
    std::vector<std::optional<UploadedFile>> chosen;
    for (const auto& part : request.parts) {
        std::error_code ec;
        if (part && part->filename.empty() && fs::file_size(part->content, ec) == 0)
            continue;
        chosen.push_back(part);
    }
    try {
        const json saved = store_uploads(folders, chosen, request.transfer);
        return see_other(form_upload_location(FormUploadResult::sent, saved.size()));
    } catch (const HttpError& refusal) {
        const bool unchosen = refusal.status() == http::status::unprocessable_entity;
        return see_other(form_upload_location(unchosen ? FormUploadResult::no_files : FormUploadResult::failed));
    } catch (const std::exception&) {
        return see_other(form_upload_location(FormUploadResult::failed));
    }
}

Response upload_not_stored(const http::request_header<>& header, const std::exception_ptr& failure)
{
    const bool disk_full = failure_of(failure) == TransferFailure::disk_full;
    if (wants_page(header))
        return see_other(form_upload_location(disk_full ? FormUploadResult::no_room : FormUploadResult::failed));
    if (disk_full)
        return HttpError(http::status::insufficient_storage, "The PC's disk is full.")
            .with_code("disk_full")
            .response(ErrorFormat::json);
    return error_response(failure, ErrorFormat::json);
}

void admit_upload_size(const http::request_header<>& header, std::uint64_t room)
{
    // A chunked body announces nothing; a full disk then fails it half-way, keeping nothing.
    const auto length = header[http::field::content_length];
    std::uint64_t size = 0;
    if (std::from_chars(length.data(), length.data() + length.size(), size).ec == std::errc() && size > room) {
        if (wants_page(header))
            throw HttpError(http::status::see_other)
                .with_header("Location", form_upload_location(FormUploadResult::no_room));
        throw HttpError(http::status::insufficient_storage, "There is not enough free space on the PC for these files.")
            .with_code("disk_full");
    }
}
