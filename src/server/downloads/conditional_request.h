#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <boost/beast/http/message.hpp>

#include "core/platform/platform.h"

// What tells one version of a file from another (RFC 9110, section 8.8), and the conditional
// requests that use it: If-None-Match and If-Modified-Since for caches, If-Range for a client
// that resumes a download and must not get the middle of another version.
struct FileValidators {
    std::string etag;           // strong: size, modification time and the file's number
    std::time_t last_modified;  // whole seconds
};

FileValidators validators_of(const platform::FileStat& stat);

// Whether a GET or HEAD with this header may be answered 304 Not Modified: If-None-Match
// names the file's tag (or is "*"), or, without If-None-Match, If-Modified-Since is not
// older than the file.
bool not_modified(const boost::beast::http::request_header<>& request, const FileValidators& validators);

// Whether a Range request's If-Range (when there is one) still names this version, so that
// the range may be sent; otherwise the whole file goes.
bool range_still_valid(std::string_view if_range, const FileValidators& validators);

// An HTTP date in the preferred IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT") as seconds
// since the Unix epoch, or nullopt for any other text and for years before 1970.
std::optional<std::time_t> parse_http_date(std::string_view text);
