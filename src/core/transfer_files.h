#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A path in `target_dir` under which nothing exists yet, for the reduced `filename`
// (last_name_component): the name itself, else stem_1.suffix, stem_2.suffix, … Creates nothing.
std::filesystem::path unique_target_path(const std::filesystem::path& target_dir, std::string_view filename);

// Copies the content of `src` (links followed) into `target_dir` under a new free name, with
// the current time as its access and modification time. Returns the name used. Throws on
// any failure; an incomplete copy is removed first.
std::string copy_file_into(const std::filesystem::path& src, const std::filesystem::path& target_dir);

// An uploaded file as the server hands it over: the client's file name (UTF-8) and the
// content already written to a temporary file in the data folder.
struct UploadedFile {
    std::string filename;
    std::filesystem::path content;
};

// Moves the upload's content into `target_dir` under a new free name without replacing
// anything (copying only where a move is impossible), with the current time as its access
// and modification time. Returns the name used. Throws on any failure; nothing incomplete
// is left in `target_dir`.
std::string save_upload_file(const UploadedFile& upload_file, const std::filesystem::path& target_dir);
