#pragma once

#include "core/data_folders.h"
#include "server/router.h"

// GET /zip/shared and /zip/received: every file of the folder in one zip, written while it is
// sent ("Tandrel shared.zip", "Tandrel received.zip"). At most MAX_ZIPS are sent at once;
// past that, 503 with Retry-After.
void register_zip_routes(Router& router, const DataFolders& folders);

inline constexpr int MAX_ZIPS = 4;
