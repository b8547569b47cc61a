#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/transfer/cleanup.h"
#include "core/transfer/file_info.h"
#include "core/resource_folders.h"
#include "core/store/settings.h"
#include "server/page/page_texts.h"

// The template `name` of `resources`. Throws std::runtime_error when it cannot be read.
std::string read_template(const ResourceFolders& resources, const char* name);

// The decoded value of `name` in the query of the request target `target`; "" when it has none.
std::string query_value(std::string_view target, std::string_view name);

// What the phone page shows about the request it answers.
struct PageRequest {
    std::string host;  // the address the phone used, from the Host header
    std::string path;  // the request target, query included
    bool ios = false;  // from an iPhone or iPad, by its User-Agent
};

// The outcome of an upload from the page's form without script, as the redirect back to the
// page names it: "/phone?sent=2", "/phone?upload=full". Only these codes exist, so the page
// shows only its own texts.
enum class FormUploadResult { sent, no_files, no_room, failed };
std::string form_upload_location(FormUploadResult result, std::size_t files = 0);

// The page's text, in `texts`, for the result that `target` names, or "" when it names none.
std::string form_upload_message(std::string_view target, const PageTexts& texts);

// Renders phone.html of `resources` in the language of `texts` with both lists of files, the
// settings, the product name, the applications page, the request and a choice among the
// languages of `catalogues`. Every value is HTML-escaped; the page's script state is JSON
// that cannot end its script element. Throws std::runtime_error when the template is missing
// or broken.
std::string render_phone_page(const ResourceFolders& resources, const TransferListing& files, const Settings& config,
                              const PageRequest& request, const PageCatalogues& catalogues, const PageTexts& texts);
