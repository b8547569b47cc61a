#include "core/store/replace_file.h"

#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "core/platform/disk_flush.h"
#include "core/platform/file.h"
#include "core/platform/platform.h"
#include "core/platform/temporary_file.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int RENAME_ATTEMPTS = 20;
constexpr auto RENAME_PAUSE = 50ms;

// Refusals that end when the other program lets go of the file.
bool passing(const std::error_code& error)
{
#ifdef _WIN32
    // ERROR_ACCESS_DENIED also comes while the old file waits to be deleted.
    constexpr int ACCESS_DENIED = 5;
    constexpr int SHARING_VIOLATION = 32;
    if (error.category() == std::system_category() &&
        (error.value() == ACCESS_DENIED || error.value() == SHARING_VIOLATION))
        return true;
#endif
    return error == std::errc::permission_denied || error == std::errc::device_or_resource_busy;
}

}  // namespace

void replace_file(const fs::path& target, std::string_view content, const RenameFile& rename)
{
    const fs::path folder = target.parent_path();
    fs::create_directories(folder);
    // A dot first keeps the temporary out of sight; the target's name says whose it is.
    std::string prefix = ".";
    prefix += target.stem().string();
    prefix += '-';
    auto temporary = create_temporary_file(folder, prefix, ".tmp");
    remove_on_failure(temporary.first, temporary.second, [&](platform::File& file) {
        file.write(content.data(), content.size());
        disk_flush::flush_file(file);
        file.close();
        for (int attempt = 1;; ++attempt) {
            try {
                return rename(temporary.first, target);
            } catch (const fs::filesystem_error& e) {
                if (attempt == RENAME_ATTEMPTS || !passing(e.code()))
                    throw;
            }
            std::this_thread::sleep_for(RENAME_PAUSE);
        }
    });
    disk_flush::flush_folder(folder);
}

std::optional<std::string> read_replaced_file(const fs::path& path)
{
    try {
        platform::File file = platform::File::open_read(path);
        std::string content;
        char buffer[64 * 1024];
        while (const std::size_t got = file.read(buffer, sizeof buffer))
            content.append(buffer, got);
        return content;
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}
