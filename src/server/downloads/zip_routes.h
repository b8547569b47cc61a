#pragma once

#include "core/data_folders.h"
#include "server/http/router.h"

// GET /zip/shared and /zip/received: every file of the folder, and its folders with theirs,
// in one zip written while it is sent ("Tandrel shared.zip", "Tandrel received.zip").
// GET /zip/shared/<folder>/… and /zip/received/<folder>/…: one folder ("Holiday.zip"), 404
// when the path names none (see resolve_tree_path). At most MAX_ZIPS are sent at once; past
// that, 503 with Retry-After.
void register_zip_routes(Router& router, const DataFolders& folders);

inline constexpr int MAX_ZIPS = 4;
