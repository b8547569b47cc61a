#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "server/http_response.h"

// An answer that sends the regular file at `path` (links followed) with `content_type`,
// honouring a single byte range from `range_header` (206, or 416 beyond the end).
// Returns nullopt when there is no regular file there. The file is opened once, so it is
// sent whole even if it is deleted meanwhile.
std::optional<Response> file_response(const std::filesystem::path& path, std::string_view content_type,
                                      std::string_view range_header);
