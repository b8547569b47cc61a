// libFuzzer target for upload metadata: any header is parsed or refused without a fault, and
// what base64 decodes to encodes back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/base64.h"
#include "server/uploads/upload_metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    (void)parse_upload_metadata(text);
    // Padding bits that are not zero decode too, so compare the decoded bytes both ways.
    if (const auto decoded = decode_base64(text)) {
        const auto again = decode_base64(base64_encode(*decoded));
        if (!again || *again != *decoded)
            __builtin_trap();
    }
    return 0;
}
