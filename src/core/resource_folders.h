#pragma once

#include <filesystem>

// The read-only folders the program ships beside its executable: `templates` (the phone
// page), `img` (the icons) and `translations` (the page's texts in each language).
struct ResourceFolders {
    std::filesystem::path templates;
    std::filesystem::path img;
    std::filesystem::path translations;

    // The folders inside `root`.
    static ResourceFolders in(const std::filesystem::path& root);
    // The folders beside the running executable. Throws std::runtime_error when its folder
    // cannot be found.
    static ResourceFolders beside_executable();
};
