#pragma once

#include <string>
#include <vector>

#include "core/transfer/file_info.h"

// The JSON array of `infos` ({"name", "size", "size_label", "mtime"} each, and for a folder
// "folder": true and "files", the count of its files), the same text
// the JSON library would write, but without building a tree of JSON values first: for
// thousands of files that tree costs more than reading the folder.
std::string file_infos_json_text(const std::vector<FileInfo>& infos);
