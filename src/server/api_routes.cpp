#include <charconv>
#include <string>
#include <vector>

#include "core/cleanup.h"
#include "core/file_info.h"
#include "core/settings.h"
#include "core/transfer_files.h"
#include "server/file_list_json.h"
#include "server/json_body.h"
#include "server/routes.h"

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

Response api_get_settings(const DataFolders& folders, const Request&)
{
    return json_response(http::status::ok, load_config(folders));
}

Response api_save_settings(const DataFolders& folders, const Request& request)
{
    const json body = json_object_body(request);

    Settings config = load_config(folders);
    // `shared_retention` is read second, so it decides when both are given.
    for (const char* key : {"auto_cleanup", "shared_retention"}) {
        if (!body.contains(key))
            continue;
        if (!is_retention_key(body[key]))
            throw HttpError::json(http::status::bad_request, "Invalid cleanup setting.");
        set_retention(config, *retention_from_key(body[key].get<std::string>()));
    }
    save_config(folders, config);
    cleanup_transfer_files(folders);
    return json_response(http::status::ok, {{"status", "ok"}, {"config", config}});
}

Response upload_device_to_pc(const DataFolders& folders, const Request& request)
{
    if (request.parts.empty()) {
        throw HttpError::json(http::status::unprocessable_entity,
                              json::array({field_error("missing", {"body", "files"}, "Field required")}));
    }
    json invalid = json::array();
    for (std::size_t i = 0; i < request.parts.size(); ++i) {
        if (!request.parts[i])
            invalid.push_back(field_error("value_error", {"body", "files", i}, "Expected a file, got a text field"));
    }
    if (!invalid.empty())
        throw HttpError::json(http::status::unprocessable_entity, invalid);

    json saved = json::array();
    for (const auto& part : request.parts) {
        saved.push_back(save_upload_file(*part, folders.received()));
        if (request.transfer)
            request.transfer->saved_as(saved.back().get<std::string>());
    }
    return json_response(http::status::ok, {{"status", "ok"}, {"saved", saved}});
}

void admit_upload_size(const http::request_header<>& header, std::uint64_t room)
{
    // A chunked body announces nothing; a full disk then fails it half-way, keeping nothing.
    const auto length = header[http::field::content_length];
    std::uint64_t size = 0;
    if (std::from_chars(length.data(), length.data() + length.size(), size).ec == std::errc() && size > room)
        throw HttpError::json(http::status::insufficient_storage,
                              "There is not enough free space on the PC for these files.");
}
