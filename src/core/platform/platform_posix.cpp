#include "core/platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/platform/file.h"
#include "core/platform/posix_calls.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// An entry that is gone, or that leads nowhere this process may go: a link that dangles,
// loops or passes through a folder it may not enter.
bool is_unresolvable(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EACCES || error == ENAMETOOLONG;
}

void ensure_stream(int fd)
{
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return;
    // open() takes the lowest free descriptor, which is the missing one when lower ones exist.
    int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd == -1)
        return;
    if (null_fd != fd) {
        dup2(null_fd, fd);
        ::close(null_fd);
    }
}

}  // namespace

fs::path home_folder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    throw std::runtime_error("The home folder cannot be determined.");
}

fs::path executable_folder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw std::runtime_error("The program's own folder cannot be determined: " + ec.message());
    return exe.parent_path();
}

void raise_open_file_limit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        // Enough for every connection the server takes, its files and the window's.
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 8192);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::tm local_time(std::time_t seconds)
{
    std::tm result{};
    localtime_r(&seconds, &result);
    return result;
}

std::tm utc_time(std::time_t seconds)
{
    std::tm result{};
    gmtime_r(&seconds, &result);
    return result;
}

void prepare_console_text() {}

void announce_running() {}

std::vector<std::string> utf8_arguments(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

void prepare_windowed_stdio()
{
    ensure_stream(STDOUT_FILENO);
    ensure_stream(STDERR_FILENO);
}

std::optional<FileStat> stat_path(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return from_stat(st);
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    throw_errno("cannot read file metadata", path);
}

std::optional<LinkStat> stat_link(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return LinkStat{S_ISLNK(st.st_mode), from_stat(st)};
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    throw_errno("cannot read file metadata", path);
}

std::vector<FolderEntry> list_folder(const fs::path& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw_errno("cannot open folder", folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, ::closedir);
    std::vector<FolderEntry> entries;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                throw_errno("cannot read folder", folder);
            return entries;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        // Relative to the open folder, so the kernel does not walk the whole path per file.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0) {
            if (!is_unresolvable(errno))
                throw_errno("cannot read file metadata", folder / name);
            continue;
        }
        bool link = entry->d_type == DT_LNK;
        struct stat own {};
        // Some file systems do not say the type in the listing.
        if (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0)
            link = S_ISLNK(own.st_mode);
        entries.push_back({fs::path(name), from_stat(st), link});
    }
}

namespace {

// Removes what `at` names in the open folder `parent` (AT_FDCWD for none), keeping the first
// failure in `failure`.
void remove_tree_at(int parent, const char* at, const fs::path& path, std::optional<fs::filesystem_error>& failure)
{
    const auto failed = [&](const char* what) {
        if (errno != ENOENT && !failure)
            failure.emplace(what, path, std::error_code(errno, std::generic_category()));
    };
    struct stat st {};
    if (::fstatat(parent, at, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return failed("cannot read file metadata");
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent, at, 0) != 0)
            failed("cannot remove file");
        return;
    }
    // Opened without following a link that took its place meanwhile.
    const int fd = ::openat(parent, at, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed("cannot open folder");
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return failed("cannot open folder");
    }
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, ::closedir);
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        for (const std::string& name : names)
            remove_tree_at(::dirfd(dir), name.c_str(), path / name, failure);
    }
    if (::unlinkat(parent, at, AT_REMOVEDIR) != 0)
        failed("cannot remove folder");
}

}  // namespace

void remove_tree(const fs::path& path)
{
    std::optional<fs::filesystem_error> failure;
    remove_tree_at(AT_FDCWD, path.c_str(), path, failure);
    if (failure)
        throw *failure;
}

void set_times_to_now(const fs::path& path)
{
    if (utimensat(AT_FDCWD, path.c_str(), nullptr, 0) != 0)
        throw_errno("cannot set file times", path);
}

MoveResult move_no_replace(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return MoveResult::moved;
    if (errno == EEXIST)
        return MoveResult::target_exists;
    if (errno == EXDEV)
        return MoveResult::unsupported;
    if (errno != EINVAL && errno != ENOSYS)
        throw_errno("cannot move file", to);
    // This file system has no no-replace rename; a hard link refuses an existing target too.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return MoveResult::target_exists;
        if (errno == EXDEV || errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP)
            return MoveResult::unsupported;
        throw_errno("cannot move file", to);
    }
    ::unlink(from.c_str());
    return MoveResult::moved;
}

void replace_by_move(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw_errno("cannot replace file", to);
}

namespace {

constexpr std::size_t KERNEL_COPY_PIECE = 16 << 20;
constexpr std::size_t COPY_PIECE = 1 << 20;

[[noreturn]] void copy_cancelled(const fs::path& to)
{
    throw fs::filesystem_error("copy cancelled", to, std::make_error_code(std::errc::operation_canceled));
}

// From the files' current positions to the end of `source`.
void copy_by_read_and_write(File& source, File& target, std::uint64_t copied, const CopyProgress& progress)
{
    auto piece = std::make_unique_for_overwrite<char[]>(COPY_PIECE);
    while (const std::size_t n = source.read(piece.get(), COPY_PIECE)) {
        target.write(piece.get(), n);
        copied += n;
        if (progress && !progress(copied))
            copy_cancelled(target.path());
    }
}

}  // namespace

void copy_file_content(const fs::path& from, const fs::path& to, const CopyProgress& progress)
{
    File source = File::open_read(from);
    const FileStat stat = source.stat();
    if (!stat.regular)
        throw fs::filesystem_error("not a regular file", from, std::make_error_code(std::errc::is_a_directory));
    File target = File::open_write(to);
    std::uint64_t copied = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(static_cast<int>(source.native_handle()), nullptr,
                                            static_cast<int>(target.native_handle()), nullptr, KERNEL_COPY_PIECE, 0);
        if (n > 0) {
            copied += static_cast<std::uint64_t>(n);
            if (progress && !progress(copied))
                copy_cancelled(to);
            continue;
        }
        // Some file systems say nothing is there rather than that they cannot.
        if (n == 0 && (copied > 0 || stat.size == 0))
            break;
        if (n < 0 && errno == EINTR)
            continue;
        // Not between these file systems, or not on this kernel: the long way, from where it
        // stopped.
        if (n == 0 || errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
            copy_by_read_and_write(source, target, copied, progress);
            break;
        }
        throw_errno("cannot copy file", to);
    }
    target.close();
}

bool is_disk_full(const std::error_code& error) { return error == std::errc::no_space_on_device; }

void flush_folder_to_disk(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw_errno("cannot open folder", folder);
    int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder, and say so: their names last as they can.
    if (result != 0 && error != EINVAL && error != EROFS)
        throw_errno("cannot flush folder", folder, error);
}

}  // namespace platform
