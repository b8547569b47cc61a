#pragma once

#include <filesystem>

// File times to the fraction of a second, which std::filesystem cannot set everywhere, in
// seconds since the Unix epoch.

// Sets the modification and access times of `path` to `seconds`.
void set_mtime(const std::filesystem::path& path, double seconds);
// The access time of `path`.
double access_time(const std::filesystem::path& path);
