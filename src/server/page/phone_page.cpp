#include "server/page/phone_page.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include <boost/url/parse.hpp>
#include <kainjow/mustache.hpp>

#include "core/constants.h"
#include "core/transfer/file_names.h"
#include "server/downloads/content_disposition.h"
#include "server/page/file_list_json.h"
#include "server/http/http_response.h"
#include "server/page/script_json.h"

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

json retention_json()
{
    json table = json::array();
    for (const auto& period : RETENTION_PERIODS) {
        table.push_back({{"key", std::string(period.key)},
                         {"seconds", period.seconds ? json(*period.seconds) : json(nullptr)}});
    }
    return table;
}

// The page's values, with the file lists held aside: putting them into the values would copy
// every row twice more, and a page of ten thousand files would cost three times over.
class PageContext final : public mustache::context<std::string> {
public:
    PageContext(const mustache::data& values, const mustache::data& shared_files, const mustache::data& received_files,
                const mustache::data& texts)
        : context(&values), shared_files_(shared_files), received_files_(received_files), texts_(texts)
    {
    }

    const mustache::data* get(const std::string& name) const override
    {
        if (name == "shared_files")
            return &shared_files_;
        if (name == "received_files")
            return &received_files_;
        // {{t.key}}: a text of the page's language, looked up where it was made at start.
        if (name.starts_with("t."))
            return texts_.get(name.substr(2));
        return context::get(name);
    }

private:
    const mustache::data& shared_files_;
    const mustache::data& received_files_;
    const mustache::data& texts_;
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

mustache::data file_rows(const std::vector<FileInfo>& files, std::string_view folder, const PageTexts& texts)
{
    mustache::data rows(mustache::data::type::list);
    for (const auto& info : files) {
        mustache::data row;
        row.set("name", info.name);
        row.set("size_label", texts.size_text(info.size));
        row.set("time_label", texts.time_text(info.mtime));
        if (info.folder) {
            // Without script a folder cannot open in place: it comes as one zip.
            row.set("is_folder", true);
            row.set("files_label", texts.count_text("file_count", info.files));
            row.set("download_url", "/zip/" + std::string(folder) + "/" + percent_encode(info.name));
            row.set("download_name", info.name + ".zip");
        } else {
            row.set("is_folder", false);
            row.set("download_url", "/download/" + std::string(folder) + "/" + percent_encode(info.name));
            row.set("download_name", info.name);
            const ViewKind kind = view_kind(info.name);
            if (kind != ViewKind::none)
                row.set("view_url", "/view/" + std::string(folder) + "/" + percent_encode(info.name));
            // The version in the address lets the phone keep the thumbnail until the file changes.
            if (kind == ViewKind::picture)
                row.set("thumb_url", "/thumb/" + std::string(folder) + "/" + percent_encode(info.name) + "?v=" +
                                         std::to_string(info.size) + "-" + std::to_string(std::llround(info.mtime * 1000)));
        }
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

std::string form_upload_message(std::string_view target, const PageTexts& texts)
{
    const std::string sent = query_value(target, "sent");
    if (!sent.empty() && sent.size() <= 5 && sent.find_first_not_of("0123456789") == std::string::npos) {
        const auto count = std::stoul(sent);
        if (count >= 1 && count <= MAX_REPORTED_FILES)
            return texts.count_text("form_sent", count);
    }
    const std::string upload = query_value(target, "upload");
    if (upload == "none")
        return texts.text("form_no_files");
    if (upload == "full")
        return texts.text("form_no_room");
    if (upload == "failed")
        return texts.text("form_failed");
    return {};
}

std::string render_phone_page(const ResourceFolders& resources, const TransferListing& files, const Settings& config,
                              const PageRequest& request, const PageCatalogues& catalogues, const PageTexts& texts)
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
        const std::string period_key(period.key);
        mustache::object item{{"key", period_key}, {"label", texts.text("retention_" + period_key)}};
        item["selected"] = mustache::data(period.retention == chosen ? mustache::data::type::bool_true
                                                                     : mustache::data::type::bool_false);
        choices.push_back(item);
    }

    mustache::data values;
    values.set("has_shared_files", !shared_files.empty());
    values.set("has_received_files", !files.received.empty());
    const std::string form_result = form_upload_message(request.path, texts);
    values.set("has_form_result", !form_result.empty());
    values.set("is_ios", request.ios);
    values.set("form_result", form_result);
    values.set("config", mustache::object{{"auto_cleanup", key}});
    values.set("cleanup_choices", choices);
    values.set("app_name", std::string(APP_NAME));
    values.set("app_display_name", std::string(APP_DISPLAY_NAME));
    values.set("app_version", std::string(APP_VERSION));
    values.set("apps_url", APPS_URL);
    values.set("request", mustache::object{{"host", request.host}, {"path", request.path}});
    values.set("lang", texts.tag());
    values.set("dir", texts.direction());
    // The address keeps its own direction, so the text around it is cut where it goes.
    const std::string connected = texts.text("connected_to");
    const auto host_at = std::min(connected.find("{host}"), connected.size());
    values.set("connected_before", connected.substr(0, host_at));
    values.set("connected_after", connected.substr(std::min(host_at + 6, connected.size())));
    values.set("cleanup_note", texts.text("cleanup_note_" + key));
    mustache::list languages;
    for (const auto& tag : catalogues.tags()) {
        mustache::object item{{"tag", tag}, {"name", catalogues.texts(tag).name()}};
        item["selected"] = mustache::data(tag == texts.tag() ? mustache::data::type::bool_true
                                                             : mustache::data::type::bool_false);
        languages.push_back(item);
    }
    values.set("languages", languages);
    std::string state = R"({"shared_files":)";
    state += file_infos_json_text(shared_files);
    state += R"(,"received_files":)";
    state += file_infos_json_text(files.received);
    state += R"(,"config":)";
    state += json_text(config);
    state += R"(,"retention":)";
    state += json_text(retention_json());
    state += R"(,"texts":)";
    // The language's texts are made safe for the script element once, when they are read.
    std::string state_json = script_json(state);
    state_json += texts.script_texts();
    state_json += '}';
    values.set("state_json", std::move(state_json));

    const mustache::data shared_rows = file_rows(shared_files, "shared", texts);
    const mustache::data received_rows = file_rows(files.received, "received", texts);
    PageContext context(values, shared_rows, received_rows, texts.template_texts());
    std::string html;
    html.reserve(source.size() + (shared_files.size() + files.received.size()) * 600);
    TextSink sink{html};
    page.render(context, sink);
    if (!page.is_valid())
        throw std::runtime_error("cannot render template: " + page.error_message());
    return html;
}
