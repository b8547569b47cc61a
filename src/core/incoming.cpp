#include "core/incoming.h"

#include <chrono>

#include "core/paths.h"
#include "core/temporary_file.h"

namespace fs = std::filesystem;

namespace {

constexpr double STALE_SECONDS = 600;

fs::path incoming_dir() { return DATA_DIR / ".incoming"; }

}  // namespace

std::pair<fs::path, platform::File> create_incoming_file()
{
    fs::create_directories(incoming_dir());
    return create_temporary_file(incoming_dir(), "", ".part");
}

void remove_stale_incoming_files()
{
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(incoming_dir(), ec)) {
        try {
            auto stat = platform::stat_path(entry.path());
            if (stat && stat->regular && now - stat->mtime > STALE_SECONDS)
                fs::remove(entry.path());
        } catch (const fs::filesystem_error&) {
            // Left for the next start.
        }
    }
}
