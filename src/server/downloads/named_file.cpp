#include "server/downloads/named_file.h"

#include <string_view>

#include "core/transfer/file_names.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"
#include "server/http/http_response.h"

namespace {

[[noreturn]] void file_not_found() { throw HttpError(http::status::not_found, "File not found"); }

// The decoded path segment reduced to a name directly inside a folder (final_component).
std::string reduced_name(std::string_view segment)
{
    // Checked whole first: what the reduction drops may not hide a NUL or broken text.
    if (segment.find('\0') != std::string_view::npos || !is_valid_utf8(segment))
        file_not_found();
    // Then as any name in a folder: never a Windows device or a file's alternate stream.
    segment = final_component(segment);
    if (!is_tree_segment(segment))
        file_not_found();
    return std::string(segment);
}

}  // namespace

NamedFile named_file(const std::filesystem::path& folder, const std::vector<std::string>& params)
{
    if (params.size() == 1) {
        std::string name = reduced_name(params.front());
        return {folder / path_from_utf8(name), name, name};
    }
    const auto found = resolve_tree_path(folder, params, false);
    if (!found)
        file_not_found();
    std::string relative;
    for (const auto& segment : params)
        relative += (relative.empty() ? "" : "/") + segment;
    return {*found, params.back(), relative};
}
