#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/transfer/resumable_uploads.h"

// Where a file of a picked folder goes, from its resumable upload's metadata: its
// "relativePath" ("Holiday/Day 1/b.jpg", as the browser gives it) and the "pick" that its
// folder's files share; nullopt for a file on its own. Each name is cleaned as a single file's
// name is; the file's own name is the one "filename" gives. Throws HttpError (400) for a path
// that is not UTF-8 or has more than MAX_TREE_DEPTH levels, or a pick that is not an id.
std::optional<FolderPlace> folder_place(const std::map<std::string, std::string>& metadata);
