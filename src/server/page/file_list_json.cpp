#include "server/page/file_list_json.h"

#include <algorithm>

#include "core/platform/utf8_path.h"
#include "server/http/http_response.h"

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

}  // namespace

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
        if (info.folder) {
            out += R"(,"folder":true,"files":)";
            out += std::to_string(info.files);
        }
        out += '}';
    }
    out += ']';
    return out;
}
