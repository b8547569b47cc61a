#include "core/platform/temporary_file.h"

#include <random>
#include <sstream>
#include <string>

std::pair<std::filesystem::path, platform::File> create_temporary_file(const std::filesystem::path& folder,
                                                                       std::string_view prefix,
                                                                       std::string_view suffix)
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    for (;;) {
        std::ostringstream name;
        name << prefix << std::hex << generator() << generator() << suffix;
        std::filesystem::path path = folder / name.str();
        if (auto file = platform::File::create_new(path))
            return {std::move(path), std::move(*file)};
    }
}

void discard_file(const std::filesystem::path& path, platform::File& file) noexcept
{
    { platform::File closing = std::move(file); }  // Windows removes only closed files
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}
