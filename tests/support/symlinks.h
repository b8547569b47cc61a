#pragma once

#include <filesystem>
#include <string>

// Makes a symbolic link at `link` to `target`, a folder link when `target` is a folder.
// Returns why not where this system cannot give a test links (Windows without Developer Mode
// or administrator rights, or Wine, which only claims to make them), and an empty text once
// made. Throws filesystem_error on any other failure.
std::string make_symlink(const std::filesystem::path& target, const std::filesystem::path& link);
