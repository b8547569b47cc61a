#include "core/paths.h"

#include "core/platform.h"

namespace fs = std::filesystem;

namespace {

fs::path resource_dir;
fs::path templates_dir;
fs::path img_dir;
fs::path data_dir;
fs::path receive_dir;
fs::path shared_dir;
fs::path config_path;

void create_folder(const fs::path& path, bool with_parents)
{
    std::error_code ec;
    if (with_parents)
        fs::create_directories(path, ec);
    else
        fs::create_directory(path, ec);
    if (ec)
        throw fs::filesystem_error("cannot create folder", path, ec);
    // create_directory reports no error when a file of that name is in the way.
    if (!fs::is_directory(path))
        throw fs::filesystem_error("cannot create folder, a file of that name is in the way", path,
                                   std::make_error_code(std::errc::not_a_directory));
}

}  // namespace

const fs::path& TEMPLATES_DIR = templates_dir;
const fs::path& IMG_DIR = img_dir;
const fs::path& DATA_DIR = data_dir;
const fs::path& RECEIVE_DIR = receive_dir;
const fs::path& SHARED_DIR = shared_dir;
const fs::path& CONFIG_PATH = config_path;

fs::path resource_path(const fs::path& relative) { return resource_dir / relative; }

void fix_paths(const fs::path& resource_folder)
{
    resource_dir = resource_folder.empty() ? platform::executable_folder() : resource_folder;
    templates_dir = resource_path("templates");
    img_dir = resource_path("img");

    data_dir = platform::home_folder() / "Documents" / "Tandrel Free";
    receive_dir = data_dir / "received";
    shared_dir = data_dir / "shared";
    config_path = data_dir / "config.json";
}

void create_data_folders()
{
    create_folder(DATA_DIR, true);
    create_folder(RECEIVE_DIR, false);
    create_folder(SHARED_DIR, false);
}
