#include "core/cleanup.h"

#include <chrono>
#include <vector>

#include "core/paths.h"
#include "core/platform.h"
#include "core/settings.h"

namespace fs = std::filesystem;

namespace {

double now_seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void cleanup_old_files(const fs::path& target_dir, std::string_view retention)
{
    cleanup_old_files(target_dir, retention, now_seconds());
}

void cleanup_old_files(const fs::path& target_dir, std::string_view retention, double now)
{
    const auto limit = retention_seconds(retention);
    if (!limit)
        return;

    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(target_dir))
        entries.push_back(entry.path());

    for (const auto& path : entries) {
        try {
            auto stat = platform::stat_path(path);
            if (stat && stat->regular && now - stat->mtime > static_cast<double>(*limit))
                fs::remove(path);
        } catch (const fs::filesystem_error&) {
            // Held open or just removed by the other side: the next pass tries again.
        }
    }
}

void cleanup_transfer_files()
{
    const Settings config = load_config();
    const std::string retention = config.value("auto_cleanup", "10m");
    cleanup_old_files(RECEIVE_DIR, retention);
    cleanup_old_files(SHARED_DIR, retention);
}
