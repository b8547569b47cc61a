#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

// How many bytes may still be written on the disk that holds a folder.
using FreeSpace = std::function<std::uint64_t(const std::filesystem::path& folder)>;

// The space the operating system reports as available to this user; no limit when it
// cannot tell, since refusing every upload would be worse than a disk that fills.
std::uint64_t disk_free_space(const std::filesystem::path& folder);

// Left free on every disk we write to, so that a transfer never fills it to the last byte.
inline constexpr std::uint64_t FREE_SPACE_MARGIN = 64ull << 20;

// The largest upload `free_space` allows into `folder`, margin kept.
std::uint64_t upload_room(const FreeSpace& free_space, const std::filesystem::path& folder);
