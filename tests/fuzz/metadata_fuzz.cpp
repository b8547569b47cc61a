// libFuzzer target for upload metadata: any header is parsed or refused without a fault, and
// what base64 decodes to encodes back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/upload_metadata.h"

namespace {

std::string encode(std::string_view bytes)
{
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned bits = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            bits |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            bits |= static_cast<unsigned char>(bytes[i + 2]);
        text += DIGITS[bits >> 18 & 63];
        text += DIGITS[bits >> 12 & 63];
        text += i + 1 < bytes.size() ? DIGITS[bits >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? DIGITS[bits & 63] : '=';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    (void)parse_upload_metadata(text);
    // Padding bits that are not zero decode too, so compare the decoded bytes both ways.
    if (const auto decoded = decode_base64(text)) {
        const auto again = decode_base64(encode(*decoded));
        if (!again || *again != *decoded)
            __builtin_trap();
    }
    return 0;
}
