#pragma once

#include <string>
#include <string_view>

// Every byte but ASCII letters, digits and "-._~" as %XX: safe as one path segment or in
// an RFC 5987 value.
std::string percent_encode(std::string_view text);

// `attachment; filename="name"` when the name is only ASCII letters, digits and "_.-~";
// otherwise `attachment; filename*=UTF-8''<percent-encoded name>` (RFC 6266), so no name
// can break the header.
std::string attachment_disposition(std::string_view filename);
