#include "support/other_file_system.h"

#include "support/temp_folders.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

std::optional<fs::path> folder_on_another_file_system(const fs::path& folder)
{
#ifdef _WIN32
    // A test cannot count on a second volume on Windows.
    (void)folder;
    return std::nullopt;
#else
    struct stat shm {}, given {};
    if (stat("/dev/shm", &shm) != 0 || stat(folder.c_str(), &given) != 0 || shm.st_dev == given.st_dev)
        return std::nullopt;
    return make_unique_folder("/dev/shm", "tandrel-test-");
#endif
}
