#include "server/zip_routes.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/file_info.h"
#include "core/utf8_path.h"
#include "server/content_disposition.h"
#include "server/routes.h"
#include "server/zip_stream.h"

namespace fs = std::filesystem;

namespace {

// How many zips are being sent; a slot is held as long as its body lives.
using ZipCount = std::shared_ptr<std::atomic<int>>;

// A zip's body that gives its slot back when it goes, sent whole or not.
class CountedZip final : public BodySource {
public:
    CountedZip(std::vector<ZipEntry> entries, ZipCount count) : zip_(std::move(entries)), count_(std::move(count)) {}
    ~CountedZip() override { --*count_; }
    CountedZip(const CountedZip&) = delete;
    CountedZip& operator=(const CountedZip&) = delete;

    std::uint64_t size() const override { return zip_.size(); }
    std::size_t read(char* buffer, std::size_t capacity) override { return zip_.read(buffer, capacity); }

private:
    ZipStream zip_;
    ZipCount count_;
};

// The folder's files as they are now, by name.
std::vector<ZipEntry> entries_of(const fs::path& folder)
{
    std::vector<ZipEntry> entries;
    for (FileInfo& file : list_file_infos(folder)) {
        const auto mtime = static_cast<std::time_t>(file.mtime);
        const fs::path path = folder / path_from_utf8(file.name);
        entries.push_back(ZipEntry{std::move(file.name), path, file.size, mtime});
    }
    std::sort(entries.begin(), entries.end(), [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    return entries;
}

Response zip_folder(const fs::path& folder, std::string_view folder_name, const ZipCount& count, const Request& request)
{
    if (++*count > MAX_ZIPS) {
        --*count;
        throw HttpError(http::status::service_unavailable, "Too many downloads of everything at once")
            .with_header("Retry-After", "10");
    }
    std::vector<ZipEntry> entries;
    try {
        entries = entries_of(folder);
    } catch (...) {
        --*count;
        throw;
    }
    const std::string name = "Tandrel " + std::string(folder_name) + ".zip";
    Response response;
    response.source = std::make_unique<CountedZip>(std::move(entries), count);
    response.header.result(http::status::ok);
    response.header.set(http::field::content_type, "application/zip");
    response.header.set(http::field::content_disposition, attachment_disposition(name));
    response.header.set("X-Content-Type-Options", "nosniff");
    response.header.set(http::field::cache_control, "no-store");
    // The zip is made as it goes and is made anew for each request: a range of it would have
    // to be made from its start, and the files may have changed since the first part.
    response.header.set(http::field::accept_ranges, "none");
    if (request.transfer_events) {
        TransferInfo info = download_info(request, name, folder_name);
        info.total_bytes = response.source->size();
        response.transfer = std::make_unique<TransferReport>(*request.transfer_events, std::move(info));
    }
    return response;
}

}  // namespace

void register_zip_routes(Router& router, const DataFolders& folders)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    router.add_page("/zip/shared", [folders, count](const Request& request) {
        return zip_folder(folders.shared(), "shared", count, request);
    });
    router.add_page("/zip/received", [folders, count](const Request& request) {
        return zip_folder(folders.received(), "received", count, request);
    });
}
