#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <QImage>

#include "core/platform/platform.h"
#include "core/pictures/thumbnail_cache.h"

// A picture's thumbnail as the phone gets it: the JPEG kept in the cache, and its pixels.
struct ThumbnailImage {
    std::filesystem::path jpeg;
    QImage image;
};

// The thumbnail of `file`, listed as `relative` in the transfer folder `root_name` with `stat`,
// from `cache`, made there when missing. nullopt when it is not a picture that can be shown,
// or cannot be read. Takes a while: never on the window's thread.
std::optional<ThumbnailImage> thumbnail_image(const ThumbnailCache& cache, std::string_view root_name,
                                              std::string_view relative, const std::filesystem::path& file,
                                              const platform::FileStat& stat);
