// libFuzzer target for Range handling: any header and size give a range inside the file; any
// date or validator text is read without a fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "server/downloads/byte_range.h"
#include "server/downloads/content_disposition.h"
#include "server/downloads/conditional_request.h"
#include "server/downloads/content_type.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 8)
        return 0;
    std::uint64_t file_size = 0;
    std::memcpy(&file_size, bytes, 8);
    file_size %= (1ULL << 50);
    const std::string_view header(reinterpret_cast<const char*>(bytes) + 8, size - 8);
    const RangeDecision decision = decide_range(header, file_size);
    if (decision.kind == RangeKind::partial) {
        const auto& r = decision.range;
        if (r.length == 0 || r.first >= file_size || r.length > file_size - r.first)
            __builtin_trap();
    }
    (void)content_type_for(header);
    (void)attachment_disposition(header);
    if (const auto date = parse_http_date(header); date && (*date < 0 || *date > 253402300799))
        __builtin_trap();  // four-digit years only
    (void)range_still_valid(header, FileValidators{"\"1-2-3\"", 0});
    return 0;
}
