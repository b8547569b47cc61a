// libFuzzer target for the multipart reader: any body, split anywhere, must either parse or
// throw MultipartError, and the bytes handed out must add up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/uploads/multipart_reader.h"

namespace {

class CountingSink final : public PartSink {
public:
    void begin_part(const PartHeaders& headers) override
    {
        if (open)
            __builtin_trap();
        open = true;
        names += headers.name.size();
    }
    void part_data(std::string_view bytes) override
    {
        if (!open)
            __builtin_trap();
        data += bytes.size();
    }
    void end_part() override
    {
        if (!open)
            __builtin_trap();
        open = false;
    }

    bool open = false;
    std::size_t names = 0;
    std::size_t data = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 2)
        return 0;
    // First byte: where to split the body; second: which content type parameter to try.
    const std::size_t split = bytes[0];
    const std::string_view input(reinterpret_cast<const char*>(bytes) + 2, size - 2);

    auto boundary = multipart_boundary(bytes[1] % 2 ? "multipart/form-data; boundary=\"xy\"" : "multipart/form-data; boundary=q");
    if (!boundary)
        __builtin_trap();

    CountingSink sink;
    MultipartReader reader(*boundary, sink);
    try {
        const std::size_t cut = split < input.size() ? split : input.size();
        reader.feed(input.substr(0, cut));
        reader.feed(input.substr(cut));
        reader.finish();
        if (sink.data > input.size())
            __builtin_trap();
    } catch (const MultipartError&) {
    }
    // Content-Type parsing on arbitrary text must not crash either.
    (void)multipart_boundary(input);
    return 0;
}
