#pragma once

#include <filesystem>
#include <string_view>

#include "core/data_folders.h"
#include "core/resource_folders.h"
#include "server/page/page_texts.h"
#include "server/http/router.h"

// GET /view/shared/<name> and /view/received/<name>, and inside folders by their paths as
// /download/… takes them: a page with the picture at its full size, or the video to play,
// where the phone's own long press keeps the picture ("Save to Photos" on an iPhone). It has
// Back, Download, and Previous and Next among the pictures and videos of the same list. 404
// for a file that is neither.
Response view_page(const DataFolders& folders, const ResourceFolders& resources, const PageCatalogues& catalogues,
                   const std::filesystem::path& root, std::string_view root_name, const Request& request);
