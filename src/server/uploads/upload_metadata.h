#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The value of a resumable upload's Upload-Metadata header: comma-separated pairs of a key
// and an optional base64 value ("filename ZG9nLnBuZw==,is_private"). Returns the keys with
// their decoded values ("" when a key has none), or nullopt when the header is malformed:
// a key twice, a bad key, or a value that is not base64.
std::optional<std::map<std::string, std::string>> parse_upload_metadata(std::string_view header);

// Standard base64 (RFC 4648, with padding) decoded, or nullopt for anything else.
std::optional<std::string> decode_base64(std::string_view text);
