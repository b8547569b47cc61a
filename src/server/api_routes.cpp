#include <algorithm>
#include <string>
#include <vector>

#include "core/cleanup.h"
#include "core/file_info.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/transfer_files.h"
#include "core/utf8_path.h"
#include "server/routes.h"

using json = nlohmann::ordered_json;

namespace {

// `text` as a JSON string, exactly as json_text writes it. Most names need no escaping and
// are copied as they are.
void append_json_string(std::string& out, const std::string& text)
{
    const bool plain = is_valid_utf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (!plain) {
        out += json_text(text);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// The JSON text of a file list, written directly: for thousands of files, building a tree
// of JSON values first costs more than reading the folder.
std::string file_infos_json_text(const std::vector<FileInfo>& infos)
{
    std::string out = "[";
    out.reserve(infos.size() * 100);
    for (const auto& info : infos) {
        if (out.size() > 1)
            out += ',';
        out += R"({"name":)";
        append_json_string(out, info.name);
        out += R"(,"size":)";
        out += std::to_string(info.size);
        out += R"(,"size_label":)";
        append_json_string(out, info.size_label);
        out += R"(,"mtime":)";
        out += json_text(info.mtime);
        out += '}';
    }
    out += ']';
    return out;
}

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
