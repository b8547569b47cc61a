#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "core/platform.h"

// Creates a new, empty file in `folder` under a random name made of `prefix`, random hex
// digits and `suffix`; never one that exists already. Throws filesystem_error.
std::pair<std::filesystem::path, platform::File> create_temporary_file(const std::filesystem::path& folder,
                                                                       std::string_view prefix,
                                                                       std::string_view suffix);
