#pragma once

#include <filesystem>
#include <string_view>

// Writes `content` beside `target` and renames it over, so that a reader sees the old file
// or the new one, never a part. Creates the folder when needed. Throws filesystem_error;
// nothing is left behind on failure.
void replace_file(const std::filesystem::path& target, std::string_view content);
