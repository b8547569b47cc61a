// libFuzzer target for name reduction: whatever a client sends, the stored name is one
// portable component inside the folder, and unique_target_path stays in the folder; a
// folder's path is cut into names that a download path accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/transfer/file_names.h"
#include "core/transfer/transfer_files.h"
#include "core/transfer/transfer_tree.h"
#include "core/platform/utf8_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tandrel-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    const std::string given(reinterpret_cast<const char*>(bytes), size);
    const std::string name = last_name_component(given);
    if (name.empty() || name == "." || name == ".." || name.size() > 240 || !is_valid_utf8(name))
        __builtin_trap();
    if (name.find_first_of("/\\:\0", 0, 4) != std::string::npos || is_device_name(name))
        __builtin_trap();
    if (name.back() == '.' || name.back() == ' ')
        __builtin_trap();
    if (portable_file_name(name) != name)  // reducing twice changes nothing
        __builtin_trap();
    if (unique_target_path(folder, given).parent_path() != folder)
        __builtin_trap();
    // A folder's path from a phone: every name it keeps can be asked for again by a download.
    for (const auto& part : portable_relative_path(given)) {
        if (!is_tree_segment(part))
            __builtin_trap();
    }
    return 0;
}
