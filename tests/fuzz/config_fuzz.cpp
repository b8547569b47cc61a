// libFuzzer target for reading the settings file: any bytes load, the retention key is always
// valid, and the file is never rewritten by a load.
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
    std::ifstream in(folders.config_file(), std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) != content)
        __builtin_trap();
    return 0;
}
