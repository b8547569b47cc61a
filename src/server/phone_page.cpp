#include "server/phone_page.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <kainjow/mustache.hpp>

#include "core/constants.h"
#include "server/content_disposition.h"
#include "server/file_list_json.h"
#include "server/http_response.h"

namespace mustache = kainjow::mustache;
using json = nlohmann::ordered_json;

namespace {

std::string read_template(const ResourceFolders& resources, const char* name)
{
    const auto path = resources.templates / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read template " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// JSON placed inside a script element: "<", ">" and "&" only occur in strings, where their
// \u escapes mean the same, and without them no text can close the element.
std::string script_json(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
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
    for (const auto& period : RETENTION_PERIODS) {
        table.push_back({{"key", std::string(period.key)}, {"label", std::string(period.label)},
                         {"seconds", period.seconds ? json(*period.seconds) : json(nullptr)}});
    }
    return table;
}

// The page's values, with the shared-file list held aside: putting it into the values would
// copy every row twice more, and a page of ten thousand files would cost three times over.
class PageContext final : public mustache::context<std::string> {
public:
    PageContext(const mustache::data& values, const mustache::data& shared_files)
        : context(&values), shared_files_(shared_files)
    {
    }

    const mustache::data* get(const std::string& name) const override
    {
        return name == "shared_files" ? &shared_files_ : context::get(name);
    }

private:
    const mustache::data& shared_files_;
};

// Where the renderer writes: straight into the page's text.
struct TextSink {
    std::string& text;
    TextSink& operator<<(const std::string& piece)
    {
        text += piece;
        return *this;
    }
};

mustache::data shared_file_rows(const std::vector<FileInfo>& shared_files)
{
    mustache::data rows(mustache::data::type::list);
    for (const auto& info : shared_files) {
        mustache::data row;
        row.set("name", info.name);
        row.set("size_label", info.size_label);
        row.set("time_label", local_time_label(info.mtime));
        row.set("download_url", "/download/shared/" + percent_encode(info.name));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

std::string render_phone_page(const ResourceFolders& resources, const std::vector<FileInfo>& shared_files,
                              const Settings& config, const PageRequest& request)
{
    const std::string source = read_template(resources, "phone.html");
    mustache::mustache page(source);
    if (!page.is_valid())
        throw std::runtime_error("broken template: " + page.error_message());

    const Retention chosen = configured_retention(config);
    const std::string key(retention_period(chosen).key);
    mustache::list choices;
    for (const auto& period : RETENTION_PERIODS) {
        mustache::object item{{"key", std::string(period.key)}, {"label", std::string(period.label)}};
        item["selected"] = mustache::data(period.retention == chosen ? mustache::data::type::bool_true
                                                                     : mustache::data::type::bool_false);
        choices.push_back(item);
    }

    mustache::data values;
    values.set("has_shared_files", !shared_files.empty());
    values.set("config", mustache::object{{"auto_cleanup", key}});
    values.set("cleanup_choices", choices);
    values.set("app_name", std::string(APP_NAME));
    values.set("app_display_name", std::string(APP_DISPLAY_NAME));
    values.set("app_version", std::string(APP_VERSION));
    values.set("apps_url", APPS_URL);
    values.set("request", mustache::object{{"host", request.host}, {"path", request.path}});
    std::string state = R"({"shared_files":)";
    state += file_infos_json_text(shared_files);
    state += R"(,"config":)";
    state += json_text(config);
    state += R"(,"retention":)";
    state += json_text(retention_json());
    state += '}';
    values.set("state_json", script_json(state));

    const mustache::data rows = shared_file_rows(shared_files);
    PageContext context(values, rows);
    std::string html;
    html.reserve(source.size() + shared_files.size() * 400);
    TextSink sink{html};
    page.render(context, sink);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    return html;
}
