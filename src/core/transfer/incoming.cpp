#include "core/transfer/incoming.h"

#include "core/clock.h"
#include "core/platform/temporary_file.h"

namespace fs = std::filesystem;

namespace {
constexpr double STALE_SECONDS = 600;
}  // namespace

std::pair<fs::path, platform::File> create_incoming_file(const fs::path& incoming_folder)
{
    fs::create_directories(incoming_folder);
    return create_temporary_file(incoming_folder, "", ".part");
}

fs::path create_incoming_folder(const fs::path& incoming_folder)
{
    // A random name, reserved as a file first, so no two copies ever share a folder.
    auto [path, file] = create_incoming_file(incoming_folder);
    file.close();
    fs::remove(path);
    fs::create_directory(path);
    return path;
}

void remove_stale_incoming_files(const DataFolders& folders)
{
    const double now = now_seconds();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folders.incoming(), ec)) {
        try {
            auto stat = platform::stat_link(entry.path());
            if (!stat || now - stat->stat.mtime <= STALE_SECONDS)
                continue;
            if (stat->stat.regular && !stat->link)
                fs::remove(entry.path());
            else if (stat->stat.folder && !stat->link)
                platform::remove_tree(entry.path());
        } catch (const fs::filesystem_error&) {
            // Left for the next start.
        }
    }
}
