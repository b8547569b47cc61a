#pragma once

#include <filesystem>
#include <string_view>

// Deletes every regular file directly in `target_dir` whose modification time is strictly
// older than the age limit of `retention`. "never", or a text that is no retention key,
// returns at once without listing the folder. Subfolders are never touched; a file that
// cannot be examined or deleted is skipped. Throws filesystem_error when the folder cannot
// be listed.
void cleanup_old_files(const std::filesystem::path& target_dir, std::string_view retention);

// The same, judging ages against `now` (seconds since the Unix epoch) instead of the clock.
void cleanup_old_files(const std::filesystem::path& target_dir, std::string_view retention, double now);

// Applies the stored retention key to the received folder, then the shared folder.
// Throws what load_config or the listing of a folder throws.
void cleanup_transfer_files();
