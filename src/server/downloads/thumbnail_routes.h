#pragma once

#include "core/data_folders.h"
#include "server/http/router.h"

// GET /thumb/shared/<name> and /thumb/received/<name>, and inside folders by their paths as
// /download/… takes them: the picture's thumbnail as a JPEG (see make_thumbnail), made by a
// worker when first asked for and kept (see ThumbnailCache); 404 for a file that is no
// picture, or none that can be shown. The page asks with the file's version in the query,
// so the thumbnail may be kept by the phone's browser.
void register_thumbnail_routes(Router& router, const DataFolders& folders);
