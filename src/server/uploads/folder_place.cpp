#include "server/uploads/folder_place.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/platform/utf8_path.h"
#include "core/transfer/transfer_tree.h"
#include "server/uploads/tus_protocol.h"

namespace {

bool is_pick_id(std::string_view text)
{
    return text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                      c == '_';
           });
}

}  // namespace

std::optional<FolderPlace> folder_place(const std::map<std::string, std::string>& metadata)
{
    const auto relative = metadata.find("relativePath");
    if (relative == metadata.end() || relative->second.empty())
        return std::nullopt;
    if (!is_valid_utf8(relative->second))
        throw tus_error(http::status::bad_request, "The file's path is not UTF-8.");
    const auto pick = metadata.find("pick");
    const std::string pick_id = pick == metadata.end() ? std::string() : pick->second;
    if (!is_pick_id(pick_id))
        throw tus_error(http::status::bad_request, "The pick is not an id of up to 64 letters, digits, - and _.");
    const std::vector<std::string> names = portable_relative_path(relative->second);
    if (names.size() > MAX_TREE_DEPTH)
        throw tus_error(http::status::bad_request, "The file's path has more than 8 levels.").with_code("folder_too_deep");
    if (names.size() < 2)
        return std::nullopt;
    return FolderPlace{pick_id, std::vector<std::string>(names.begin(), names.end() - 1)};
}
