#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/platform.h"

// How the finished file takes the target's place; tests put a failing one in.
using RenameFile = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// Writes `content` beside `target` and renames it over, so that a reader sees the old file
// or the new one, never a part, and a crash of the system keeps one of them whole (the
// content is flushed to the disk before the rename, the folder after). Creates the folder when needed. A rename refused because
// another program holds the target open (an antivirus scan, an editor: Windows refuses then)
// is tried again for about a second. Throws filesystem_error; nothing is left behind on
// failure.
void replace_file(const std::filesystem::path& target, std::string_view content,
                  const RenameFile& rename = platform::replace_by_move);

// The whole content of a file that replace_file writes; nullopt when it cannot be opened or
// read (missing, say). It is read through a handle that lets a replace_file on another
// thread rename over it meanwhile, as POSIX always does and Windows does only when asked.
std::optional<std::string> read_replaced_file(const std::filesystem::path& path);
