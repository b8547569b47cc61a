#pragma once

#include <string>
#include <vector>

#include "core/file_info.h"
#include "core/resource_folders.h"
#include "core/settings.h"

// What the phone page shows about the request it answers.
struct PageRequest {
    std::string host;  // the address the phone used, from the Host header
    std::string path;
};

// Renders phone.html of `resources` with the shared files, the settings, the product name, the
// applications page and the request. Every value is HTML-escaped; the page's script state is
// JSON that cannot end its script element. Throws std::runtime_error when the template is
// missing or broken.
std::string render_phone_page(const ResourceFolders& resources, const std::vector<FileInfo>& shared_files,
                              const Settings& config, const PageRequest& request);
