// libFuzzer target for reading the settings file: any bytes load, the retention key is always
// valid, and a load never rewrites a file it can read; one it cannot is set aside whole and the
// settings fail closed.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "core/store/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const DataFolders folders = [] {
        DataFolders made(std::filesystem::temp_directory_path() / ("tandrel-fuzz-data-" + std::to_string(getpid())));
        made.create();
        return made;
    }();
    const std::string content(reinterpret_cast<const char*>(bytes), size);
    {
        std::ofstream out(folders.config_file(), std::ios::binary | std::ios::trunc);
        out << content;
    }
    const Settings config = load_config(folders);
    if (!is_retention_key(config["auto_cleanup"]))
        __builtin_trap();
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (const auto unreadable = take_unreadable_settings(folders)) {
        if (read(unreadable->set_aside) != content || configured_access(config) != AccessMode::paired ||
            configured_retention(config) != Retention::never)
            __builtin_trap();
    } else if (read(folders.config_file()) != content) {
        __builtin_trap();
    }
    return 0;
}
