#pragma once

// Everything that differs between operating systems, behind one small interface.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

#ifdef _WIN32
inline constexpr std::string_view LINE_END = "\r\n";
#else
inline constexpr std::string_view LINE_END = "\n";
#endif

// The user's home folder as the operating system gives it (HOME, or the profile folder on
// Windows). Throws std::runtime_error when there is none.
std::filesystem::path home_folder();

// The folder that holds the running executable. Throws std::runtime_error when unknown.
std::filesystem::path executable_folder();

// Lets the process hold as many open files and connections as the system allows it to,
// where that limit can be raised. Never fails.
void raise_open_file_limit();

// The calendar time of `seconds` since the Unix epoch, in local time or in UTC.
std::tm local_time(std::time_t seconds);
std::tm utc_time(std::time_t seconds);

// Opens the null device as standard output and standard error where either is missing
// (a program started without a console); streams that exist are left alone.
void prepare_windowed_stdio();

// Makes a console show the UTF-8 text the program writes to it (a Windows console reads a
// code page otherwise); nothing where terminals take UTF-8 as it is.
void prepare_console_text();

// Says to the installer that a copy of the program runs, until the process ends (a named
// mutex on Windows, which the installer looks for before it replaces or removes the files);
// nothing elsewhere. Never fails.
void announce_running();

// The program's arguments after its name, as UTF-8 (Windows hands `argv` over in a code page
// that cannot hold every name).
std::vector<std::string> utf8_arguments(int argc, char** argv);

struct FileStat {
    bool regular = false;      // a regular file, symbolic links followed
    bool folder = false;       // a folder, symbolic links followed
    std::uintmax_t size = 0;
    double mtime = 0;          // seconds since the Unix epoch, with fraction
    std::uint64_t identity = 0;  // the file's number on its volume (inode or file index); 0 unknown
};

// One reading of the metadata of whatever `path` names, symbolic links followed.
// Returns nullopt when nothing is there; throws std::filesystem::filesystem_error otherwise.
std::optional<FileStat> stat_path(const std::filesystem::path& path);

// One reading of the metadata of `path` itself: true in `link` when it is a symbolic link (a
// reparse point on Windows), which is not followed. Returns nullopt when nothing is there;
// throws std::filesystem::filesystem_error otherwise.
struct LinkStat {
    bool link = false;
    FileStat stat;  // of the link itself when `link`
};
std::optional<LinkStat> stat_link(const std::filesystem::path& path);

struct FolderEntry {
    std::filesystem::path name;  // the entry's own name, without the folder
    FileStat stat;               // symbolic links followed
    bool link = false;           // the entry itself is a symbolic link (a reparse point on Windows)
};

// What `folder` holds, each entry with one reading of its metadata, in the order in which the
// folder lists them. An entry that vanishes meanwhile is left out, and so is one that leads
// nowhere: a link that dangles or loops, or one through a folder the process may not enter.
// Throws filesystem_error when the folder, or an entry's metadata otherwise, cannot be read.
std::vector<FolderEntry> list_folder(const std::filesystem::path& folder);

// Removes `path` with all it holds, never following a link: a symbolic link, a junction or any
// other reparse point is removed itself, and what it points to stays. Goes on past what it cannot
// remove (a file held open), then throws filesystem_error for the first such; nothing there is
// no failure.
void remove_tree(const std::filesystem::path& path);

// Sets the access and modification times of `path` to now. Throws filesystem_error.
void set_times_to_now(const std::filesystem::path& path);

enum class MoveResult { moved, target_exists, unsupported };

// Moves `from` to `to` only if nothing exists at `to`, in one step. Returns unsupported when
// the file system cannot do that (another volume, say) and the caller must copy.
// Throws filesystem_error on any other failure.
MoveResult move_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves `from` over `to` in one step, replacing what is there. Throws filesystem_error with the
// system's own error code, so that a caller can tell a file held open by another program
// (on Windows, a sharing violation) from a lasting failure.
void replace_by_move(const std::filesystem::path& from, const std::filesystem::path& to);

// Hears how many bytes a copy has made so far, now and then; false stops it.
using CopyProgress = std::function<bool(std::uint64_t copied)>;

// Copies the content of the regular file `from` (links followed) into the empty file `to`, the
// fastest way the system has: copy_file_range on Linux (a clone on Btrfs and XFS, a copy
// inside the kernel elsewhere), CopyFileExW on Windows (a clone on ReFS), else reads and
// writes. Throws filesystem_error, with errc::operation_canceled when `progress` stopped it;
// what was copied stays, for the caller to remove.
void copy_file_content(const std::filesystem::path& from, const std::filesystem::path& to,
                       const CopyProgress& progress);

// Whether `error` says that the disk is full (ENOSPC; ERROR_DISK_FULL or ERROR_HANDLE_DISK_FULL
// on Windows).
bool is_disk_full(const std::error_code& error);

// Makes the names in `folder` lasting, after a file was renamed or created in it: fsync of the
// folder on POSIX, FlushFileBuffers on its handle on Windows. Throws filesystem_error.
void flush_folder_to_disk(const std::filesystem::path& folder);

}  // namespace platform
