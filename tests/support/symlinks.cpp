#include "support/symlinks.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

std::string make_symlink(const fs::path& target, const fs::path& link)
{
#ifdef _WIN32
    // The C++ library of mingw-w64 cannot make links at all.
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (fs::is_directory(target))
        flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), flags)) {
        const DWORD error = GetLastError();
        if (error == ERROR_PRIVILEGE_NOT_HELD)
            return "this account may not make symbolic links (Windows asks for Developer Mode or administrator rights)";
        throw fs::filesystem_error("cannot make a symbolic link", target, link,
                                   std::error_code(static_cast<int>(error), std::system_category()));
    }
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return "the system reports a symbolic link made but none is there (Wine)";
#else
    if (fs::is_directory(target))
        fs::create_directory_symlink(target, link);
    else
        fs::create_symlink(target, link);
#endif
    return {};
}
