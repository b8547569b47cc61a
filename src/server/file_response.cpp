#include "server/file_response.h"

#include "server/byte_range.h"

std::optional<Response> file_response(const std::filesystem::path& path, std::string_view content_type,
                                      std::string_view range_header)
{
    std::optional<platform::File> file;
    try {
        file.emplace(platform::File::open_read(path));
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
    const platform::FileStat stat = file->stat();
    if (!stat.regular)
        return std::nullopt;

    Response response;
    response.header.set(http::field::accept_ranges, "bytes");
    const RangeDecision decision = decide_range(range_header, stat.size);
    const std::string size_text = std::to_string(stat.size);
    switch (decision.kind) {
    case RangeKind::unsatisfiable:
        response.header.result(http::status::range_not_satisfiable);
        response.header.set(http::field::content_range, "bytes */" + size_text);
        return response;
    case RangeKind::partial: {
        const auto& range = decision.range;
        response.header.result(http::status::partial_content);
        response.header.set(http::field::content_range, "bytes " + std::to_string(range.first) + "-" +
                                                            std::to_string(range.first + range.length - 1) + "/" +
                                                            size_text);
        response.file = FileSlice{std::move(*file), range.first, range.length};
        break;
    }
    case RangeKind::whole:
        response.header.result(http::status::ok);
        response.file = FileSlice{std::move(*file), 0, stat.size};
        break;
    }
    response.header.set(http::field::content_type, content_type);
    return response;
}
