#include <string>
#include <vector>

#include "core/cleanup.h"
#include "core/file_info.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/transfer_files.h"
#include "server/file_list_json.h"
#include "server/routes.h"

using json = nlohmann::ordered_json;

namespace {

json field_error(const char* type, json location, const char* message)
{
    return {{"type", type}, {"loc", std::move(location)}, {"msg", message}};
}

}  // namespace

Response api_files(const Request&)
{
    const TransferListing files = cleanup_and_list_transfer_files();
    std::string body = R"({"received_files":)";
    body += file_infos_json_text(files.received);
    body += R"(,"shared_files":)";
    body += file_infos_json_text(files.shared);
    body += R"(,"config":)";
    body += json_text(load_config());
    body += '}';
    return text_response(http::status::ok, "application/json", std::move(body));
}

Response api_get_settings(const Request&) { return json_response(http::status::ok, load_config()); }

Response api_save_settings(const Request& request)
{
    // A body that is no JSON object is the client's mistake, not the server's.
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded())
        throw HttpError::json(http::status::bad_request, "The request body is not valid JSON.");
    if (!body.is_object())
        throw HttpError::json(http::status::bad_request, "The request body must be a JSON object.");

    Settings config = load_config();
    // `shared_retention` is read second, so it decides when both are given.
    for (const char* key : {"auto_cleanup", "shared_retention"}) {
        if (!body.contains(key))
            continue;
        if (!is_retention_key(body[key]))
            throw HttpError::json(http::status::bad_request, "Invalid cleanup setting.");
        config["auto_cleanup"] = body[key];
    }
    save_config(config);
    cleanup_transfer_files();
    return json_response(http::status::ok, {{"status", "ok"}, {"config", config}});
}

Response upload_device_to_pc(const Request& request)
{
    if (request.parts.empty()) {
        throw HttpError::json(http::status::unprocessable_entity,
                              json::array({field_error("missing", {"body", "files"}, "Field required")}));
    }
    json invalid = json::array();
    for (std::size_t i = 0; i < request.parts.size(); ++i) {
        if (!request.parts[i].filename)
            invalid.push_back(field_error("value_error", {"body", "files", i}, "Expected a file, got a text field"));
    }
    if (!invalid.empty())
        throw HttpError::json(http::status::unprocessable_entity, invalid);

    json saved = json::array();
    for (const auto& part : request.parts)
        saved.push_back(save_upload_file(UploadedFile{*part.filename, part.content}, RECEIVE_DIR));
    return json_response(http::status::ok, {{"status", "ok"}, {"saved", saved}});
}
