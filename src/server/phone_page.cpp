#include "server/phone_page.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <boost/url/parse.hpp>
#include <kainjow/mustache.hpp>

#include "core/constants.h"
#include "server/content_disposition.h"
#include "server/file_list_json.h"
#include "server/http_response.h"

namespace mustache = kainjow::mustache;
using json = nlohmann::ordered_json;

std::string read_template(const ResourceFolders& resources, const char* name)
{
    const auto path = resources.templates / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read template " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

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

// The page's values, with the file lists held aside: putting them into the values would copy
// every row twice more, and a page of ten thousand files would cost three times over.
class PageContext final : public mustache::context<std::string> {
public:
    PageContext(const mustache::data& values, const mustache::data& shared_files, const mustache::data& received_files)
        : context(&values), shared_files_(shared_files), received_files_(received_files)
    {
    }

    const mustache::data* get(const std::string& name) const override
    {
        if (name == "shared_files")
            return &shared_files_;
        if (name == "received_files")
            return &received_files_;
        return context::get(name);
    }

private:
    const mustache::data& shared_files_;
    const mustache::data& received_files_;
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

mustache::data file_rows(const std::vector<FileInfo>& files, std::string_view folder)
{
    mustache::data rows(mustache::data::type::list);
    for (const auto& info : files) {
        mustache::data row;
        row.set("name", info.name);
        row.set("size_label", info.size_label);
        row.set("time_label", local_time_label(info.mtime));
        row.set("download_url", "/download/" + std::string(folder) + "/" + percent_encode(info.name));
        rows.push_back(row);
    }
    return rows;
}

constexpr std::size_t MAX_REPORTED_FILES = 10000;

}  // namespace

std::string query_value(std::string_view target, std::string_view name)
{
    const auto url = boost::urls::parse_origin_form(target);
    if (!url)
        return {};
    const auto params = url->params();
    const auto found = params.find(name);
    return found == params.end() ? std::string() : (*found).value;
}

std::string form_upload_location(FormUploadResult result, std::size_t files)
{
    switch (result) {
    case FormUploadResult::sent:
        return "/phone?sent=" + std::to_string(files);
    case FormUploadResult::no_files:
        return "/phone?upload=none";
    case FormUploadResult::no_room:
        return "/phone?upload=full";
    case FormUploadResult::failed:
        break;
    }
    return "/phone?upload=failed";
}

std::string form_upload_message(std::string_view target)
{
    const std::string sent = query_value(target, "sent");
    if (!sent.empty() && sent.size() <= 5 && sent.find_first_not_of("0123456789") == std::string::npos) {
        const auto count = std::stoul(sent);
        if (count >= 1 && count <= MAX_REPORTED_FILES)
            return count == 1 ? "1 file sent to the PC." : std::to_string(count) + " files sent to the PC.";
    }
    const std::string upload = query_value(target, "upload");
    if (upload == "none")
        return "Choose one or more files first.";
    if (upload == "full")
        return "The PC does not have room for these files. Nothing was sent.";
    if (upload == "failed")
        return "The PC could not store the files. Try again.";
    return {};
}

std::string render_phone_page(const ResourceFolders& resources, const TransferListing& files,
                              const Settings& config, const PageRequest& request)
{
    const auto& shared_files = files.shared;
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
    values.set("has_received_files", !files.received.empty());
    const std::string form_result = form_upload_message(request.path);
    values.set("has_form_result", !form_result.empty());
    values.set("form_result", form_result);
    values.set("config", mustache::object{{"auto_cleanup", key}});
    values.set("cleanup_choices", choices);
    values.set("app_name", std::string(APP_NAME));
    values.set("app_display_name", std::string(APP_DISPLAY_NAME));
    values.set("app_version", std::string(APP_VERSION));
    values.set("apps_url", APPS_URL);
    values.set("request", mustache::object{{"host", request.host}, {"path", request.path}});
    std::string state = R"({"shared_files":)";
    state += file_infos_json_text(shared_files);
    state += R"(,"received_files":)";
    state += file_infos_json_text(files.received);
    state += R"(,"config":)";
    state += json_text(config);
    state += R"(,"retention":)";
    state += json_text(retention_json());
    state += '}';
    values.set("state_json", script_json(state));

    const mustache::data shared_rows = file_rows(shared_files, "shared");
    const mustache::data received_rows = file_rows(files.received, "received");
    PageContext context(values, shared_rows, received_rows);
    std::string html;
    html.reserve(source.size() + (shared_files.size() + files.received.size()) * 600);
    TextSink sink{html};
    page.render(context, sink);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    return html;
}
