// libFuzzer target for reading the settings file: any bytes load, the retention key is always
// valid, and the file is never rewritten by a load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "core/paths.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const bool ready = [] {
        const auto home = std::filesystem::temp_directory_path() / ("tandrel-fuzz-home-" + std::to_string(getpid()));
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        fix_paths(home);
        create_data_folders();
        return true;
    }();
    (void)ready;
    const std::string content(reinterpret_cast<const char*>(bytes), size);
    {
        std::ofstream out(CONFIG_PATH, std::ios::binary | std::ios::trunc);
        out << content;
    }
    const Settings config = load_config();
    if (!is_retention_key(config["auto_cleanup"]))
        __builtin_trap();
    std::ifstream in(CONFIG_PATH, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) != content)
        __builtin_trap();
    return 0;
}
