#include "server/phone_page.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <kainjow/mustache.hpp>

#include "core/constants.h"
#include "core/paths.h"
#include "server/download_headers.h"
#include "server/http_response.h"

namespace mustache = kainjow::mustache;
using json = nlohmann::ordered_json;

namespace {

std::string read_template(const char* name)
{
    const auto path = TEMPLATES_DIR / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read template " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// JSON placed inside a script element: "<", ">" and "&" only occur in strings, where their
// \u escapes mean the same, and without them no text can close the element.
std::string script_json(const json& value)
{
    std::string text;
    for (char c : json_text(value)) {
        switch (c) {
        case '<': text += "\\u003c"; break;
        case '>': text += "\\u003e"; break;
        case '&': text += "\\u0026"; break;
        default: text += c;
        }
    }
    return text;
}

json retention_json()
{
    json table = json::array();
    for (std::size_t i = 0; i < RETENTION_SECONDS.size(); ++i) {
        const auto& [key, seconds] = RETENTION_SECONDS[i];
        table.push_back({{"key", key}, {"label", CLEANUP_LABELS[i].second},
                         {"seconds", seconds ? json(*seconds) : json(nullptr)}});
    }
    return table;
}

}  // namespace

std::string render_phone_page(const std::vector<FileInfo>& shared_files, const Settings& config,
                              const PageRequest& request)
{
    mustache::mustache page(read_template("phone.html"));
    if (!page.is_valid())
        throw std::runtime_error("broken template: " + page.error_message());

    mustache::list files;
    json files_json = json::array();
    for (const auto& info : shared_files) {
        mustache::object file;
        file["name"] = info.name;
        file["size"] = std::to_string(info.size);
        file["size_label"] = info.size_label;
        file["mtime"] = std::to_string(info.mtime);
        file["time_label"] = local_time_label(info.mtime);
        file["download_url"] = "/download/shared/" + percent_encode(info.name);
        files.push_back(file);
        files_json.push_back({{"name", info.name}, {"size", info.size}, {"size_label", info.size_label},
                              {"mtime", info.mtime}});
    }

    const std::string key = config.value("auto_cleanup", "10m");
    mustache::list choices;
    for (const auto& [choice, label] : CLEANUP_LABELS) {
        mustache::object item{{"key", choice}, {"label", label}};
        item["selected"] = mustache::data(choice == key ? mustache::data::type::bool_true : mustache::data::type::bool_false);
        choices.push_back(item);
    }

    mustache::data context;
    context.set("shared_files", files);
    context.set("has_shared_files", !shared_files.empty());
    context.set("config", mustache::object{{"auto_cleanup", key}});
    context.set("cleanup_choices", choices);
    context.set("app_name", std::string(APP_NAME));
    context.set("app_display_name", std::string(APP_DISPLAY_NAME));
    context.set("app_version", std::string(APP_VERSION));
    context.set("apps_url", APPS_URL);
    context.set("request", mustache::object{{"host", request.host}, {"path", request.path}});
    context.set("state_json", script_json({{"shared_files", files_json},
                                           {"config", config},
                                           {"retention", retention_json()}}));

    std::string html = page.render(context);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    return html;
}
