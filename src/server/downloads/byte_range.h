#pragma once

#include <cstdint>
#include <string_view>

// Which bytes of a file a Range header asks for.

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
