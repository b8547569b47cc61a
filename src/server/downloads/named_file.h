#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A file in a transfer folder as a request's path names it.
struct NamedFile {
    std::filesystem::path path;
    std::string name;      // its own name
    std::string relative;  // its names below the transfer folder, joined by '/'
};

// The file that the decoded path segments `params` of /download/<folder>/… (and the routes
// alike) name in `folder`. One segment is reduced to a name directly inside the folder
// (final_component); more name a file inside a folder, every segment as it is and nothing
// through a link (resolve_tree_path). Throws HttpError 404 when they cannot name a file there.
NamedFile named_file(const std::filesystem::path& folder, const std::vector<std::string>& params);
