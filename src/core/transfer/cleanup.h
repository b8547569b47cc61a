#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/data_folders.h"
#include "core/transfer/file_info.h"
#include "core/store/retention.h"

// Deletes every regular file in `target_dir`, and in the folders below it, whose modification
// time is strictly older than the age limit of `retention`, judged against `now` (seconds
// since the Unix epoch); then the folders that this leaves empty, and empty folders that are
// older than the limit themselves. So a folder goes with its newest file. "never" returns at
// once without listing the folder. Links to folders are not followed; a file that cannot be
// examined or deleted is skipped. `removed`, when given, hears of each file deleted. Throws
// filesystem_error when the folder cannot be listed.
using FileRemoved = std::function<void(const std::filesystem::path& file)>;
void cleanup_old_files(const std::filesystem::path& target_dir, Retention retention, double now,
                       const FileRemoved& removed = {});

// The same, judging ages against the clock.
void cleanup_old_files(const std::filesystem::path& target_dir, Retention retention, const FileRemoved& removed = {});

// Applies the retention that the settings file holds to the received folder, then the shared
// folder (none while the settings could not be read: load_config then stores "never"); the
// thumbnails of the files deleted go with them.
// Throws what load_config or the listing of a folder throws.
void cleanup_transfer_files(const DataFolders& folders);

// What a cleanup pass leaves in the two transfer folders, each as list_file_infos gives it.
struct TransferListing {
    std::vector<FileInfo> received;
    std::vector<FileInfo> shared;
};

// cleanup_transfer_files, then a listing of both folders, from one reading of each folder.
// Throws as cleanup_transfer_files and list_file_infos do.
TransferListing cleanup_and_list_transfer_files(const DataFolders& folders);

// The same, each file with the path it was listed at.
struct ListedTransferFiles {
    std::vector<ListedFile> received;
    std::vector<ListedFile> shared;
};
ListedTransferFiles cleanup_and_list_transfer_paths(const DataFolders& folders);
