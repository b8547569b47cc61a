#include "core/data_folders.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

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

DataFolders DataFolders::of_home(const fs::path& home) { return DataFolders(home / "Documents" / "Tandrel Free"); }

DataFolders::DataFolders(fs::path root)
    : root_(std::move(root)),
      received_(root_ / "received"),
      shared_(root_ / "shared"),
      config_file_(root_ / "config.json"),
      texts_(root_ / "texts"),
      texts_file_(root_ / "texts.json"),
      devices_file_(root_ / "devices.json"),
      incoming_(root_ / ".incoming"),
      resumable_(root_ / ".resumable"),
      thumbnails_(root_ / ".thumbnails")
{
}

void DataFolders::create() const
{
    create_folder(root_, true);
    create_folder(received_, false);
    create_folder(shared_, false);
}
