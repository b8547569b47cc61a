#include "core/incoming.h"

#include <chrono>
#include <random>
#include <sstream>

#include "core/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr double STALE_SECONDS = 600;

fs::path incoming_dir() { return DATA_DIR / ".incoming"; }

std::string random_name()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::ostringstream out;
    out << std::hex << generator() << generator() << ".part";
    return out.str();
}

}  // namespace

std::pair<fs::path, platform::File> create_incoming_file()
{
    fs::create_directories(incoming_dir());
    for (;;) {
        fs::path path = incoming_dir() / random_name();
        if (auto file = platform::File::create_new(path))
            return {std::move(path), std::move(*file)};
    }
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
