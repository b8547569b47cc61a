#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// How far making a thumbnail may go.
struct ThumbnailLimits {
    unsigned long_side = 256;                  // pixels, at most, on the longer side
    std::uint64_t max_pixels = 100'000'000;    // larger pictures are refused from their header
    std::chrono::milliseconds max_time{2000};  // then it is abandoned
};

// A small JPEG of the picture at `path` (JPEG, PNG, WebP, GIF or HEIC/HEIF, judged by its
// content), no larger than `limits.long_side` on its longer side and turned upright as its
// EXIF orientation says; smaller pictures keep their size. nullopt for anything else, a
// damaged picture, one over the limits, or one that takes too long. libvips on Linux, the
// Windows Imaging Component on Windows. Safe to call from several threads at once.
std::optional<std::string> make_thumbnail(const std::filesystem::path& path, const ThumbnailLimits& limits = {});

// The pixels of a JPEG that make_thumbnail made, for the window to show (its Qt reads no
// JPEG on Windows): rows of RGB bytes, top row first. nullopt when they cannot be read.
struct ThumbnailPixels {
    unsigned width = 0;
    unsigned height = 0;
    std::string rgb;  // width * height * 3 bytes
};
std::optional<ThumbnailPixels> thumbnail_pixels(std::string_view jpeg);
