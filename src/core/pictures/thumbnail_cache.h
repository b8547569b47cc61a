#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/pictures/picture_thumbnail.h"
#include "core/platform/platform.h"

// The thumbnails of the transfer folders' pictures, kept in the data folder: a folder for
// each file they show, named by the SHA-256 of its transfer folder's name and its path in
// it, and in it the thumbnail named after the file's size and time. A file replaced under
// its name so gets a new one. Thumbnails that cannot be made are noted as such, so that a
// file is tried once. Any thread may use it; two making the same one at once is harmless.
class ThumbnailCache final {
public:
    // `folder` is made when the first thumbnail is kept.
    explicit ThumbnailCache(std::filesystem::path folder);

    // What is kept for the file listed as `relative` ("a.jpg", "Holiday/b.jpg", '/' between
    // names) in the transfer folder `root_name` ("shared"), as it is now by `stat`.
    struct Kept {
        std::optional<std::filesystem::path> jpeg;  // the thumbnail
        bool refused = false;                        // known not to make one
    };
    Kept find(std::string_view root_name, std::string_view relative, const platform::FileStat& stat) const;
    // Makes the thumbnail of `file` and keeps what came of it, in place of older versions.
    // Refused when it cannot be made; throws filesystem_error when it cannot be kept.
    Kept make(std::string_view root_name, std::string_view relative, const std::filesystem::path& file,
              const platform::FileStat& stat, const ThumbnailLimits& limits = {}) const;
    // Drops whatever is kept for that file.
    void forget(std::string_view root_name, std::string_view relative) const noexcept;

private:
    std::filesystem::path folder_of(std::string_view root_name, std::string_view relative) const;

    std::filesystem::path folder_;
};
