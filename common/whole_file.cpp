// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr mode_t NewFileMode = 0644;
// Temporary names taken by others (or left by a crash) are passed over; this
// many in a row means something is wrong with the folder.
constexpr int TemporaryNameAttempts = 100;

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

}  // namespace

std::string WriteWholeFile(const std::string &path, const std::vector<ByteSpan> &parts)
{
    std::string problem = NotReplaceable(path);
    if (!problem.empty())
        return problem;
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0)
        return Failed("cannot be written", errno);
    for (const ByteSpan &part : parts) {
        problem = WriteAll(fd, part.data, part.size);
        if (!problem.empty())
            break;
    }
    const std::string closed = SyncAndClose(fd);
    if (problem.empty())
        problem = closed;
    // rename replaces a link that appeared since the look above, never what it points to.
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        problem = Failed("cannot be replaced", errno);
    if (!problem.empty())
        unlink(temporary.c_str());
    return problem;
}

int CreateTemporaryBeside(const std::string &path, std::string &temporary)
{
    static unsigned counter = 0;  // process-wide: each temporary name once
    const std::size_t slash = path.rfind('/');
    const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporary = path.substr(0, baseStart) + "." + path.substr(baseStart) + "." + std::to_string(getpid()) + "-" +
                    std::to_string(counter++);
        const int fd = OpenNew(temporary);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

int CreateNewFile(const std::string &path, std::string &problem)
{
    const int fd = OpenNew(path);
    if (fd < 0)
        problem = errno == EEXIST ? std::string("already exists and is left as it is") : Failed("cannot be created", errno);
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
