#pragma once

#include <filesystem>
#include <utility>

#include "core/data_folders.h"
#include "core/platform/file.h"
#include "core/platform/platform.h"

// Uploads wait in the incoming folder until their request has arrived whole, so neither
// side ever lists a half-received file.

// Creates a new empty file in `incoming_folder` (creating the folder when needed).
// Throws filesystem_error.
std::pair<std::filesystem::path, platform::File> create_incoming_file(const std::filesystem::path& incoming_folder);

// Creates a new empty folder in `incoming_folder` (creating that when needed), where a folder
// is put together before it is published. Throws filesystem_error.
std::filesystem::path create_incoming_folder(const std::filesystem::path& incoming_folder);

// Removes files and folders left in the incoming folder by an earlier run that ended in the
// middle of an upload or a copy. What changed in the last ten minutes is kept: it may belong
// to another running copy.
void remove_stale_incoming_files(const DataFolders& folders);
