#include "server/downloads/file_response.h"

#include "core/platform/file.h"
#include "server/downloads/byte_range.h"
#include "server/downloads/conditional_request.h"

std::optional<Response> file_response(const std::filesystem::path& path, std::string_view content_type,
                                      const http::request_header<>& request)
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
    const FileValidators validators = validators_of(stat);
    response.header.set(http::field::etag, validators.etag);
    response.header.set(http::field::last_modified, http_date(validators.last_modified));
    if (not_modified(request, validators)) {
        response.header.result(http::status::not_modified);
        return response;
    }
    // A range of another version would splice two files together: then the whole file goes.
    const std::string_view range_header =
        range_still_valid(request[http::field::if_range], validators) ? request[http::field::range] : "";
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
