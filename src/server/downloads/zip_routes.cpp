#include "server/downloads/zip_routes.h"

#include <algorithm>
#include <iterator>
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"
#include "server/downloads/content_disposition.h"
#include "server/routes.h"
#include "server/downloads/zip_stream.h"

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

// A folder's files and empty folders as they are now, by name, each name after `prefix`.
std::vector<ZipEntry> entries_of(const fs::path& folder, const std::string& prefix, std::size_t levels)
{
    std::vector<ZipEntry> entries;
    const FolderTree tree = list_tree(folder, levels);
    for (const TreeFile& file : tree.files) {
        entries.push_back(ZipEntry{prefix + file.relative, file.path, file.stat.size,
                                   static_cast<std::time_t>(file.stat.mtime)});
    }
    for (const std::string& empty : tree.empty_folders)
        entries.push_back(ZipEntry{prefix + empty + "/", {}, 0, 0});
    return entries;
}

// Everything a transfer folder holds: its files (links followed, as its listing does) and
// its folders with theirs (links not followed).
std::vector<ZipEntry> transfer_folder_entries(const fs::path& folder)
{
    std::vector<ZipEntry> entries;
    for (const auto& entry : platform::list_folder(folder)) {
        const auto name = utf8_text_of(entry.name);
        if (!name)
            continue;
        const fs::path path = folder / entry.name;
        if (entry.stat.regular) {
            entries.push_back(ZipEntry{*name, path, entry.stat.size, static_cast<std::time_t>(entry.stat.mtime)});
        } else if (entry.stat.folder && !entry.link) {
            std::vector<ZipEntry> inside;
            try {
                inside = entries_of(path, *name + "/", MAX_TREE_DEPTH - 1);
            } catch (const fs::filesystem_error&) {
                continue;  // gone meanwhile, as a file that vanishes is not listed
            }
            if (inside.empty())
                inside.push_back(ZipEntry{*name + "/", {}, 0, static_cast<std::time_t>(entry.stat.mtime)});
            std::move(inside.begin(), inside.end(), std::back_inserter(entries));
        }
    }
    return entries;
}

// The zip of the transfer folder `root` ("shared", "received" as `root_name`), or of the
// folder below it that the request's parameters name.
Response zip_folder(const fs::path& root, std::string_view root_name, const ZipCount& count, const Request& request)
{
    if (++*count > MAX_ZIPS) {
        --*count;
        throw HttpError(http::status::service_unavailable, "Too many downloads of everything at once")
            .with_header("Retry-After", "10");
    }
    std::vector<ZipEntry> entries;
    std::string name = "Tandrel " + std::string(root_name) + ".zip";
    try {
        if (request.params.empty()) {
            entries = transfer_folder_entries(root);
        } else {
            const auto folder = resolve_tree_path(root, request.params, true);
            if (!folder)
                throw HttpError(http::status::not_found, "Folder not found");
            const std::string& folder_name = request.params.back();
            entries = entries_of(*folder, folder_name + "/", MAX_TREE_DEPTH - request.params.size());
            if (entries.empty())
                entries.push_back(ZipEntry{folder_name + "/", {}, 0, 0});
            name = folder_name + ".zip";
        }
    } catch (...) {
        --*count;
        throw;
    }
    std::sort(entries.begin(), entries.end(), [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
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
        TransferInfo info = download_info(request, name, root_name);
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
    router.add_page("/zip/shared/{path+}", [folders, count](const Request& request) {
        return zip_folder(folders.shared(), "shared", count, request);
    });
    router.add_page("/zip/received/{path+}", [folders, count](const Request& request) {
        return zip_folder(folders.received(), "received", count, request);
    });
}
