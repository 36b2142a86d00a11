// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mode_t NewFileMode = 0644;
// Temporary names taken by others (or left by a crash) are passed over; this
// many in a row means something is wrong with the folder.
constexpr int TemporaryNameAttempts = 100;
constexpr const char *AlreadyThere = "already exists and is left as it is";

std::string Failed(const char *what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

// Why what stands at `path` must not be replaced; empty for a regular file
// or nothing at all.
std::string NotReplaceable(const std::string &path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : Failed("cannot be looked at", errno);
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISLNK(status.st_mode))
        return "is a symbolic link";
    if (S_ISDIR(status.st_mode))
        return "is a folder";
    return "is not a regular file";
}

// Whether the regular file at `path` is one the player made read-only, to
// keep it; the write in place this replaced refused it. Root may write
// anything, so the mode bits are looked at too.
bool ReadOnly(const std::string &path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ((status.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0);
}

// O_EXCL with O_CREAT fails on anything already there, a link included, so
// nothing the player has is ever opened.
int OpenNew(const std::string &path)
{
    int fd = -1;
    do {
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string BaseOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden names of temporary files beside `path` start so, then the
// writer's process number, a dash and a count.
std::string TemporaryPrefix(const std::string &path)
{
    return "." + BaseOf(path) + ".";
}

// Temporary files a writer killed between naming and renaming one left
// beside `path`: those of processes that no longer run are removed, so
// none stays for good. A name of a running process (another game writing
// the same picture) is left alone.
void RemoveStaleTemporaries(const std::string &path)
{
    const std::string prefix = TemporaryPrefix(path);
    DIR *folder = opendir(FolderOf(path).c_str());
    if (folder == nullptr)
        return;
    while (const dirent *entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        char *end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '-' || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            unlinkat(dirfd(folder), name.c_str(), 0);
    }
    closedir(folder);
}

// A free hidden name beside `path` for the temporary file, tried with
// `take` (which sets errno and gives false when it cannot have it).
template <typename Take>
bool TakeTemporaryName(const std::string &path, std::string &temporary, const Take &take)
{
    static unsigned counter = 0;  // process-wide: each temporary name once
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = FolderOf(path) + TemporaryPrefix(path) + std::to_string(getpid()) + "-" + std::to_string(counter++);
        if (take(temporary))
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.clear();
    return false;
}

// A new file for the bytes of `path`, in its folder (a rename never crosses
// file systems). Where the file system allows it has no name until it is
// whole, so a kill leaves nothing; elsewhere it is made under a hidden
// temporary name, set in `temporary`, so a half-written one is not taken for
// the real.
int CreateTemporaryBeside(const std::string &path, std::string &temporary)
{
    int fd = -1;
    do {
        fd = open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR))
        return fd;
    TakeTemporaryName(path, temporary, [&fd](const std::string &name) { return (fd = OpenNew(name)) >= 0; });
    return fd;
}

// Gives the whole, unnamed file `fd` a hidden temporary name, which the
// rename then moves over `path`: a name cannot be linked over another.
std::string NameTemporary(int fd, const std::string &path, std::string &temporary)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (TakeTemporaryName(path, temporary, [&self](const std::string &name) {
            return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        }))
        return {};
    return Failed("cannot be written", errno);
}

// The rename is stored only when the folder is: after a power cut the
// new name could be missing otherwise.
std::string SyncFolder(const std::string &path)
{
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Failed("cannot be stored", errno);
    const bool synced = fsync(folder) == 0 || errno == EINVAL;  // a file system that cannot sync folders
    const int error = errno;
    close(folder);
    return synced ? std::string() : Failed("cannot be stored", error);
}

}  // namespace

std::string WriteWholeFile(const std::string &path, const std::vector<ByteSpan> &parts, AtTheName atTheName)
{
    std::string problem = NotReplaceable(path);
    if (problem.empty() && atTheName == AtTheName::Keep && access(path.c_str(), F_OK) == 0)
        problem = AlreadyThere;
    if (!problem.empty())
        return problem;
    RemoveStaleTemporaries(path);
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0)
        return Failed("cannot be written", errno);
    // After the temporary file, so a folder that cannot be written says so first.
    if (ReadOnly(path))
        problem = "is read-only and is left as it is";
    for (std::size_t part = 0; problem.empty() && part < parts.size(); ++part)
        problem = WriteAll(fd, parts[part].data, parts[part].size);
    if (problem.empty() && fdatasync(fd) != 0)
        problem = Failed("cannot be stored", errno);
    if (problem.empty() && temporary.empty())
        problem = NameTemporary(fd, path, temporary);
    if (close(fd) != 0 && problem.empty())
        problem = Failed("cannot be written", errno);
    // rename replaces a link that appeared since the look above, never what it points to.
    const unsigned rename = atTheName == AtTheName::Keep ? RENAME_NOREPLACE : 0;
    if (problem.empty() && renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), rename) != 0)
        problem = errno == EEXIST ? AlreadyThere : Failed("cannot be replaced", errno);
    if (!problem.empty() && !temporary.empty())
        unlink(temporary.c_str());
    return problem.empty() ? SyncFolder(path) : problem;
}

int CreateFileBeside(const std::string &path, std::string &temporary)
{
    return CreateTemporaryBeside(path, temporary);
}

int CreateNewFile(const std::string &path, std::string &problem)
{
    const int fd = OpenNew(path);
    if (fd < 0)
        problem = errno == EEXIST ? std::string(AlreadyThere) : Failed("cannot be created", errno);
    return fd;
}

std::string WriteAll(int fd, const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Failed("cannot be written", errno);
        if (written == 0)  // a file that takes nothing more is full
            return Failed("cannot be written", ENOSPC);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::string SyncAndClose(int fd)
{
    std::string problem;
    if (fsync(fd) != 0)
        problem = Failed("cannot be stored", errno);
    if (close(fd) != 0 && problem.empty())
        problem = Failed("cannot be written", errno);
    return problem;
}
