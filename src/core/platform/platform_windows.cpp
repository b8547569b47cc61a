#include "core/platform/platform.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <io.h>
#include <windows.h>
#include <shlobj.h>
#include <shellapi.h>

#include "core/platform/utf8_path.h"
#include "core/platform/windows_calls.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool is_not_found(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

// An entry that leads nowhere this process may go: a link that loops or that it may not follow.
bool is_unresolvable(DWORD error)
{
    return error == ERROR_CANT_RESOLVE_FILENAME || error == ERROR_ACCESS_DENIED || error == ERROR_CANT_ACCESS_FILE;
}

void ensure_stream(FILE* stream, int fd)
{
    if (_fileno(stream) >= 0 && _get_osfhandle(fd) != -1)
        return;
    FILE* ignored = nullptr;
    freopen_s(&ignored, "NUL", "w", stream);
}

}  // namespace

fs::path home_folder()
{
    PWSTR profile = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile))) {
        fs::path result(profile);
        CoTaskMemFree(profile);
        return result;
    }
    CoTaskMemFree(profile);
    throw std::runtime_error("The home folder cannot be determined.");
}

fs::path executable_folder()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            throw std::runtime_error("The program's own folder cannot be determined.");
        if (n < buffer.size())
            return fs::path(buffer.substr(0, n)).parent_path();
        buffer.resize(buffer.size() * 2);
    }
}

// Windows has no per-process limit of this kind for sockets and handles.
void raise_open_file_limit() {}

std::tm local_time(std::time_t seconds)
{
    std::tm result{};
    localtime_s(&result, &seconds);
    return result;
}

std::tm utc_time(std::time_t seconds)
{
    std::tm result{};
    gmtime_s(&result, &seconds);
    return result;
}

void prepare_console_text()
{
    SetConsoleOutputCP(CP_UTF8);
}

std::vector<std::string> utf8_arguments(int, char**)
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(utf8_of(std::filesystem::path(wide.get()[i])));
    return arguments;
}

void announce_running()
{
    // Held until the process ends; the name is the installer's too.
    CreateMutexW(nullptr, FALSE, L"TandrelFree.Running");
}

void prepare_windowed_stdio()
{
    ensure_stream(stdout, 1);
    ensure_stream(stderr, 2);
}

std::vector<FolderEntry> list_folder(const fs::path& folder)
{
    // The wide call itself: the C++ library's folder iterator stops at 260 characters.
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        throw_last_error("cannot open folder", folder);
    const std::unique_ptr<void, decltype(&FindClose)> closer(search, FindClose);
    std::vector<FolderEntry> entries;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const fs::path path = folder / name;
        std::optional<FileStat> stat;
        try {
            stat = stat_path(path);
        } catch (const fs::filesystem_error& error) {
            if (!is_unresolvable(static_cast<DWORD>(error.code().value())))
                throw;
        }
        if (stat)
            entries.push_back({fs::path(name), *stat, (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (FindNextFileW(search, &found));
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES)
        throw_last_error("cannot read folder", folder, error);
    return entries;
}

namespace {

// The metadata of what `path` names; `flags` says whether a reparse point is followed.
std::optional<BY_HANDLE_FILE_INFORMATION> file_information(const fs::path& path, DWORD flags)
{
    HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (is_not_found(error))
            return std::nullopt;
        throw_last_error("cannot read file metadata", path, error);
    }
    BY_HANDLE_FILE_INFORMATION info;
    BOOL ok = GetFileInformationByHandle(h, &info);
    DWORD error = GetLastError();
    CloseHandle(h);
    if (!ok)
        throw_last_error("cannot read file metadata", path, error);
    return info;
}

}  // namespace

std::optional<LinkStat> stat_link(const fs::path& path)
{
    const auto info = file_information(path, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!info)
        return std::nullopt;
    return LinkStat{(info->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0, from_info(*info)};
}

std::optional<FileStat> stat_path(const fs::path& path)
{
    // Opening the file follows symbolic links, as the other platforms' stat does.
    const auto info = file_information(path, 0);
    if (!info)
        return std::nullopt;
    return from_info(*info);
}

namespace {

// Removes `path`, keeping the first failure in `failure`.
void remove_tree_into(const fs::path& path, std::optional<fs::filesystem_error>& failure)
{
    const auto failed = [&](const char* what, DWORD error = GetLastError()) {
        if (!is_not_found(error) && !failure)
            failure.emplace(what, path, std::error_code(static_cast<int>(error), std::system_category()));
    };
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed("cannot read file metadata");
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A junction or a folder link is removed as the link it is; what it points to stays.
    if (folder && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileExW((path / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (search != INVALID_HANDLE_VALUE) {
            std::vector<std::wstring> names;
            do {
                const std::wstring_view name = found.cFileName;
                if (name != L"." && name != L"..")
                    names.emplace_back(name);
            } while (FindNextFileW(search, &found));
            FindClose(search);
            for (const std::wstring& name : names)
                remove_tree_into(path / name, failure);
        }
    }
    // A read-only file or folder is removed all the same, as the user asked.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (folder ? !RemoveDirectoryW(path.c_str()) : !DeleteFileW(path.c_str()))
        failed(folder ? "cannot remove folder" : "cannot remove file");
}

}  // namespace

void remove_tree(const fs::path& path)
{
    std::optional<fs::filesystem_error> failure;
    remove_tree_into(path, failure);
    if (failure)
        throw *failure;
}

void set_times_to_now(const fs::path& path)
{
    HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw_last_error("cannot set file times", path);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    BOOL ok = SetFileTime(h, nullptr, &now, &now);
    DWORD error = GetLastError();
    CloseHandle(h);
    if (!ok)
        throw_last_error("cannot set file times", path, error);
}

MoveResult move_no_replace(const fs::path& from, const fs::path& to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing target.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return MoveResult::moved;
    DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return MoveResult::target_exists;
    if (error == ERROR_NOT_SAME_DEVICE)
        return MoveResult::unsupported;
    throw_last_error("cannot move file", to, error);
}

namespace {

// Renames the open `file` over `to` with POSIX semantics (Windows 10 1607 and later, NTFS):
// the name moves even while a reader holds the old file open, if it lets others delete it.
// False where the system or the file system cannot, with the error left to GetLastError.
bool replace_posix_style(HANDLE file, const fs::path& to)
{
    // FileRenameInfoEx, which the headers offer only for newer targets than this one.
    constexpr auto RENAME_INFO_EX = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
    const std::wstring target = fs::absolute(to).wstring();
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, target.data(), info->FileNameLength);
    return SetFileInformationByHandle(file, RENAME_INFO_EX, info, static_cast<DWORD>(buffer.size())) != 0;
}

}  // namespace

void replace_by_move(const fs::path& from, const fs::path& to)
{
    HANDLE file = CreateFileW(from.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        const bool moved = replace_posix_style(file, to);
        CloseHandle(file);
        if (moved)
            return;
    }
    // Older systems and other file systems. The C++ library's rename would report every
    // failure but a denied access as an I/O error; the system's own code says more.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw_last_error("cannot replace file", to);
}

namespace {

DWORD CALLBACK copy_progress(LARGE_INTEGER, LARGE_INTEGER copied, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD,
                             HANDLE, HANDLE, LPVOID data)
{
    const auto& progress = *static_cast<const CopyProgress*>(data);
    if (progress && !progress(static_cast<std::uint64_t>(copied.QuadPart)))
        return PROGRESS_CANCEL;
    return PROGRESS_CONTINUE;
}

}  // namespace

void copy_file_content(const fs::path& from, const fs::path& to, const CopyProgress& progress)
{
    const DWORD attributes = GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw_last_error("cannot copy file", from);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw fs::filesystem_error("not a regular file", from, std::make_error_code(std::errc::is_a_directory));
    // Over the empty file made for it; the system's own copy, which also keeps the source's
    // times: the caller sets them after.
    if (!CopyFileExW(from.c_str(), to.c_str(), copy_progress, const_cast<CopyProgress*>(&progress), nullptr, 0)) {
        const DWORD error = GetLastError();
        if (error == ERROR_REQUEST_ABORTED)
            throw fs::filesystem_error("copy cancelled", to, std::make_error_code(std::errc::operation_canceled));
        throw_last_error("cannot copy file", to, error);
    }
    // The source's attributes came along: a read-only or hidden copy could not be cleaned up
    // or would not be listed.
    SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool is_disk_full(const std::error_code& error)
{
    // The system's own codes, which its error category need not map to the generic one.
    if (error.category() == std::system_category())
        return error.value() == ERROR_DISK_FULL || error.value() == ERROR_HANDLE_DISK_FULL;
    return error == std::errc::no_space_on_device;
}

void flush_folder_to_disk(const fs::path& folder)
{
    // A folder opens only with backup semantics, and flushes only when opened for writing.
    HANDLE handle = CreateFileW(folder.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw_last_error("cannot open folder", folder);
    const BOOL flushed = FlushFileBuffers(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    // File systems that cannot flush a folder (FAT, network shares) say so; NTFS journals
    // the names and the moves above write through.
    if (!flushed && error != ERROR_INVALID_FUNCTION && error != ERROR_ACCESS_DENIED && error != ERROR_NOT_SUPPORTED)
        throw_last_error("cannot flush folder", folder, error);
}

}  // namespace platform
