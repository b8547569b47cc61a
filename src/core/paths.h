#pragma once

#include <filesystem>

// Where the program's files are. Fixed once by fix_paths() during set-up; read-only after.

// Resource folders, beside the executable (read-only).
extern const std::filesystem::path& TEMPLATES_DIR;
extern const std::filesystem::path& IMG_DIR;

// The per-user data folder and what it holds.
extern const std::filesystem::path& DATA_DIR;
extern const std::filesystem::path& RECEIVE_DIR;
extern const std::filesystem::path& SHARED_DIR;
extern const std::filesystem::path& CONFIG_PATH;

// `relative` joined to the folder that holds the executable.
std::filesystem::path resource_path(const std::filesystem::path& relative);

// Computes every path above from the home folder and the resource folder, which is the
// executable's folder unless given. Throws std::runtime_error when either cannot be found.
void fix_paths(const std::filesystem::path& resource_folder = {});

// Creates DATA_DIR (with any missing folder above it), then RECEIVE_DIR, then SHARED_DIR.
// Throws std::filesystem::filesystem_error when one cannot be created or is not a folder.
void create_data_folders();
