#include "core/pictures/thumbnail_cache.h"

#include <cmath>
#include <string>
#include <system_error>

#include "core/platform/crypto.h"
#include "core/platform/file.h"
#include "core/platform/temporary_file.h"

namespace fs = std::filesystem;

namespace {

// The version of a file a thumbnail shows: its size and its time to the nanosecond.
std::string version_of(const platform::FileStat& stat)
{
    return std::to_string(stat.size) + "-" + std::to_string(std::llround(stat.mtime * 1e9));
}

bool non_empty_file(const fs::path& path)
{
    std::error_code error;
    // Empty: a write cut short by a crash, to be made again.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

}  // namespace

ThumbnailCache::ThumbnailCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path ThumbnailCache::folder_of(std::string_view root_name, std::string_view relative) const
{
    std::string key(root_name);
    key += '/';
    key += relative;
    const Sha256 digest = sha256(key);
    return folder_ / hex(std::string_view(reinterpret_cast<const char*>(digest.data()), 16));
}

ThumbnailCache::Kept ThumbnailCache::find(std::string_view root_name, std::string_view relative,
                                          const platform::FileStat& stat) const
{
    const fs::path base = folder_of(root_name, relative) / version_of(stat);
    fs::path jpeg = base;
    jpeg += ".jpg";
    if (non_empty_file(jpeg))
        return {std::move(jpeg), false};
    fs::path none = base;
    none += ".none";
    std::error_code error;
    return {std::nullopt, fs::exists(none, error)};
}

ThumbnailCache::Kept ThumbnailCache::make(std::string_view root_name, std::string_view relative, const fs::path& file,
                                          const platform::FileStat& stat, const ThumbnailLimits& limits) const
{
    const auto jpeg = make_thumbnail(file, limits);
    const fs::path folder = folder_of(root_name, relative);
    fs::create_directories(folder);
    // Older versions go first: only the newest is ever asked for.
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::error_code ignored;
        if (entry.path().stem().string() != version_of(stat) && entry.path().extension() != ".part")
            fs::remove(entry.path(), ignored);
    }
    fs::path target = folder / version_of(stat);
    target += jpeg ? ".jpg" : ".none";
    auto [part, out] = create_temporary_file(folder, "", ".part");
    remove_on_failure(part, out, [&](platform::File& f) {
        if (jpeg)
            f.write(jpeg->data(), jpeg->size());
        f.close();
    });
    std::error_code error;
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        // Another maker put the same version in place meanwhile, and is reading it: Windows
        // cannot replace a file that is open. Theirs is as good.
        if (jpeg ? non_empty_file(target) : fs::exists(target, ignored))
            return jpeg ? Kept{std::move(target), false} : Kept{std::nullopt, true};
        throw fs::filesystem_error("cannot keep thumbnail", target, error);
    }
    // A file deleted while its thumbnail was made takes it along, as it would have otherwise.
    std::error_code gone;
    if (!fs::exists(file, gone) && !gone) {
        forget(root_name, relative);
        return {std::nullopt, false};
    }
    if (!jpeg)
        return {std::nullopt, true};
    return {std::move(target), false};
}

void ThumbnailCache::forget(std::string_view root_name, std::string_view relative) const noexcept
{
    try {
        std::error_code ignored;
        fs::remove_all(folder_of(root_name, relative), ignored);
    } catch (...) {
    }
}
