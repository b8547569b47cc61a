#pragma once

#include <filesystem>
#include <optional>

// A new, empty folder on a file system other than that of `folder` (in /dev/shm when that is
// one), for moves that must turn into copies; nullopt where there is none. The caller removes it.
std::optional<std::filesystem::path> folder_on_another_file_system(const std::filesystem::path& folder);
