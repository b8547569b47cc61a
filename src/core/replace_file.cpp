#include "core/replace_file.h"

#include "core/temporary_file.h"

namespace fs = std::filesystem;

void replace_file(const fs::path& target, std::string_view content)
{
    const fs::path folder = target.parent_path();
    fs::create_directories(folder);
    // A dot first keeps the temporary out of sight; the target's name says whose it is.
    auto temporary = create_temporary_file(folder, "." + target.stem().string() + "-", ".tmp");
    remove_on_failure(temporary.first, temporary.second, [&](platform::File& file) {
        file.write(content.data(), content.size());
        file.close();
        fs::rename(temporary.first, target);
    });
}
