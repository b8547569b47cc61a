#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/platform/platform.h"

// A path in `target_dir` under which nothing exists yet, for the reduced `filename`
// (last_name_component): the name itself, else stem_1.suffix, stem_2.suffix, … Creates nothing.
std::filesystem::path unique_target_path(const std::filesystem::path& target_dir, std::string_view filename);

// The same, with `is_free` saying whether a candidate may be taken.
std::filesystem::path free_target_path(const std::filesystem::path& target_dir, std::string_view filename,
                                       const std::function<bool(const std::filesystem::path&)>& is_free);

// Whether anything is at `path`, a dangling link included.
bool exists_at(const std::filesystem::path& path);

// Copies the content of `src` (links followed) into `target_dir` under a new free name, with
// the current time as its access and modification time. The copy is made in `staging_dir`,
// which no one lists, on the volume of `target_dir`, and takes its name there only once it is
// whole and on the disk: a phone never sees a part of it. `progress`, when given, hears the
// bytes copied now and then, and stops the copy by answering false. Returns the name used.
// Throws filesystem_error on any failure, with errc::operation_canceled when stopped; nothing
// is left behind either way.
std::string copy_file_into(const std::filesystem::path& src, const std::filesystem::path& target_dir,
                           const std::filesystem::path& staging_dir, const platform::CopyProgress& progress = {});

// What a folder's copy made: its name in the target folder, how many files it holds, and how
// many folders lay too deep to be copied.
struct FolderCopy {
    std::string name;
    std::size_t files = 0;
    std::size_t folders_too_deep = 0;
};

// Copies the folder `src` with what it holds into `target_dir` under a new free name, as
// copy_file_into copies a file: put together in `staging_dir` and published whole, each
// file with the current time. Links are not followed and special files are skipped; what
// lies more than MAX_TREE_DEPTH names below `target_dir` is left out. Each name is made
// portable and keeps its case. `progress` hears the bytes copied of all files together.
// Throws as copy_file_into does; nothing is left behind.
FolderCopy copy_folder_into(const std::filesystem::path& src, const std::filesystem::path& target_dir,
                            const std::filesystem::path& staging_dir, const platform::CopyProgress& progress = {});

// An uploaded file as the server hands it over: the client's file name (UTF-8) and the
// content already written to a temporary file in the data folder, and flushed to the disk.
struct UploadedFile {
    std::string filename;
    std::filesystem::path content;
};

// Moves the upload's content into `target_dir` under a new free name without replacing
// anything (copying only where a move is impossible), with the current time as its access
// and modification time. Returns the name used once the name too is on the disk. Throws on
// any failure; nothing incomplete is left in `target_dir`.
std::string save_upload_file(const UploadedFile& upload_file, const std::filesystem::path& target_dir);
