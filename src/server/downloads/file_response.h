#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "server/http/http_response.h"

// An answer to a GET or HEAD `request` that sends the regular file at `path` (links followed)
// with `content_type` and its validators (ETag, Last-Modified): 304 when the client's copy is
// current, a single byte range as 206 (or 416 beyond the end) unless If-Range names another
// version, else the whole file. Returns nullopt when there is no regular file there. The file
// is opened once, so it is sent whole even if it is deleted meanwhile.
std::optional<Response> file_response(const std::filesystem::path& path, std::string_view content_type,
                                      const http::request_header<>& request);
