#include "core/platform/free_space.h"

#include <limits>
#include <system_error>

std::uint64_t disk_free_space(const std::filesystem::path& folder)
{
    // A folder removed meanwhile is created again on the same disk as the folder above it.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        std::error_code ec;
        const auto space = std::filesystem::space(at, ec);
        if (!ec && space.available != static_cast<std::uintmax_t>(-1))
            return space.available;
        if (at == at.parent_path())
            break;
    }
    return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t upload_room(const FreeSpace& free_space, const std::filesystem::path& folder)
{
    const std::uint64_t free = free_space(folder);
    return free > FREE_SPACE_MARGIN ? free - FREE_SPACE_MARGIN : 0;
}
