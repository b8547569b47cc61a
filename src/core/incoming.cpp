#include "core/incoming.h"

#include "core/clock.h"
#include "core/temporary_file.h"

namespace fs = std::filesystem;

namespace {
constexpr double STALE_SECONDS = 600;
}  // namespace

std::pair<fs::path, platform::File> create_incoming_file(const fs::path& incoming_folder)
{
    fs::create_directories(incoming_folder);
    return create_temporary_file(incoming_folder, "", ".part");
}

void remove_stale_incoming_files(const DataFolders& folders)
{
    const double now = now_seconds();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folders.incoming(), ec)) {
        try {
            auto stat = platform::stat_path(entry.path());
            if (stat && stat->regular && now - stat->mtime > STALE_SECONDS)
                fs::remove(entry.path());
        } catch (const fs::filesystem_error&) {
            // Left for the next start.
        }
    }
}
