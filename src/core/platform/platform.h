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
// folder lists them. An entry that vanishes meanwhile is left out. Throws filesystem_error
// when the folder or an entry's metadata cannot be read.
std::vector<FolderEntry> list_folder(const std::filesystem::path& folder);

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

// Makes the names in `folder` lasting, after a file was renamed or created in it: fsync of the
// folder on POSIX, FlushFileBuffers on its handle on Windows. Throws filesystem_error.
void flush_folder_to_disk(const std::filesystem::path& folder);

// An open file, closed when destroyed.
class File final {
public:
    // Opens an existing file for reading, without waiting on special files such as pipes.
    // Throws filesystem_error.
    static File open_read(const std::filesystem::path& path);
    // Creates a new file for writing; returns nullopt when something already exists at `path`.
    // Throws filesystem_error on any other failure.
    static std::optional<File> create_new(const std::filesystem::path& path);
    // Opens an existing file for writing at its end. Throws filesystem_error.
    static File open_append(const std::filesystem::path& path);
    // Opens an existing file for writing from its start, keeping what it holds; such a handle
    // can also flush the file to the disk. Throws filesystem_error.
    static File open_write(const std::filesystem::path& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to `size` bytes; 0 means the end of the file. Throws filesystem_error.
    std::size_t read(void* buffer, std::size_t size);
    // Reads up to `size` bytes from `offset`, leaving the file position alone; 0 at the end.
    std::size_t read_at(std::uint64_t offset, void* buffer, std::size_t size);
    // Writes all `size` bytes or throws filesystem_error.
    void write(const void* buffer, std::size_t size);
    // Waits until everything written is on the disk, not only in the system's cache (fsync,
    // FlushFileBuffers). Throws filesystem_error.
    void flush_to_disk();
    // Starts writing `length` bytes from `offset` to the disk without waiting for them, so
    // that a later flush_to_disk has little left to do (Linux); nothing elsewhere. Never fails.
    void start_write_back(std::uint64_t offset, std::uint64_t length) noexcept;
    // Metadata of the open file. Throws filesystem_error.
    FileStat stat() const;
    // Closes the file, reporting a failed close (lost write-back) as filesystem_error.
    void close();

    const std::filesystem::path& path() const { return path_; }
    // The operating system's handle (a descriptor on POSIX, a HANDLE on Windows).
    std::intptr_t native_handle() const { return handle_; }

private:
    File(std::intptr_t handle, std::filesystem::path path);
    void release() noexcept;

    std::intptr_t handle_;
    std::filesystem::path path_;
};

}  // namespace platform
