#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The media type for a file name's extension (case ignored); "text/plain" when unknown.
std::string_view content_type_for(std::string_view filename);

// Every byte but ASCII letters, digits and "-._~" as %XX: safe as one path segment or in
// an RFC 5987 value.
std::string percent_encode(std::string_view text);

// `attachment; filename="name"` when the name is only ASCII letters, digits and "_.-~";
// otherwise `attachment; filename*=UTF-8''<percent-encoded name>` (RFC 6266), so no name
// can break the header.
std::string attachment_disposition(std::string_view filename);

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};

enum class RangeKind { whole, partial, unsatisfiable };

struct RangeDecision {
    RangeKind kind = RangeKind::whole;
    ByteRange range;  // for partial
};

// What to send for a Range header and a file size: a single satisfiable range gives that
// range (an end past the file is clamped); a single range beyond the end is unsatisfiable;
// no header, several ranges or a malformed header give the whole file.
RangeDecision decide_range(std::string_view range_header, std::uint64_t size);
