#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "core/platform/file.h"
#include "core/platform/platform.h"

// Creates a new, empty file in `folder` under a random name made of `prefix`, random hex
// digits and `suffix`; never one that exists already. Throws filesystem_error.
std::pair<std::filesystem::path, platform::File> create_temporary_file(const std::filesystem::path& folder,
                                                                       std::string_view prefix,
                                                                       std::string_view suffix);

// Closes `file` and removes it from `path`, ignoring failures: what is left of a file that
// could not be made whole.
void discard_file(const std::filesystem::path& path, platform::File& file) noexcept;

// Runs `work(file)` on a file being made at `path`; when it throws, the file is closed and
// removed before the failure goes on, so nothing incomplete is left.
template <typename Work>
void remove_on_failure(const std::filesystem::path& path, platform::File& file, Work&& work)
{
    try {
        std::forward<Work>(work)(file);
    } catch (...) {
        discard_file(path, file);
        throw;
    }
}
