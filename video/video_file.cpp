// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_file.h"

#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Writes a video to standard output, or to a file that gets its final name only at the end. Open
// chooses between them and sets the descriptor that Write, Seek and Size work on; Keep then syncs
// the bytes, links the file to its name and closes it. An empty `temporary_` means there is no
// temporary name to link from or remove, and the destructor clears up whatever Keep did not
// finish.
std::string Failed(const char *what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

// The folder a name is in, for syncing the new entry.
std::string FolderOf(const std::string &path)
{
    // "clips/a.webm" gives "clips", "/a.webm" gives "/", and "a.webm" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why a name cannot take a new video, as lstat found it (0: it is taken).
std::string NameProblem(int error)
{
    switch (error) {
    case 0: return "already exists and is left as it is";
    case ENOTDIR: return "cannot be made: a part of its path is not a folder";
    case ENAMETOOLONG: return "cannot be made: the name is too long for the file system";
    case EACCES: return "cannot be made: a folder on its path may not be looked into (no permission)";
    case ELOOP: return "cannot be made: its path goes through too many symbolic links";
    default: return Failed("cannot be made", error);
    }
}

}  // namespace

VideoFile::~VideoFile()
{
    // Standard output belongs to the whole process, so it stays open.
    if (fd_ >= 0 && !standardOutput_)
        close(fd_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

std::string VideoFile::Open(const std::string &name, bool &refused)
{
    refused = false;
    name_ = name;
    if (name == "-") {
        standardOutput_ = true;
        fd_ = STDOUT_FILENO;
        // A move by 0 changes nothing but fails on a pipe, which tells whether seeking works.
        seekable_ = lseek(fd_, 0, SEEK_CUR) >= 0;
        return {};
    }
    struct stat status {};
    // lstat does not follow links, so even a symbolic link that leads nowhere counts as a taken
    // name.
    const int found = lstat(name.c_str(), &status) == 0 ? 0 : errno;
    if (found != ENOENT) {
        refused = true;
        return NameProblem(found);
    }
    fd_ = CreateFileBeside(name, temporary_);
    if (fd_ < 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        temporary_.clear();
        return Failed("cannot be written", error);
    }
    seekable_ = true;
    return {};
}

std::string VideoFile::Write(const std::uint8_t *data, std::size_t size)
{
    return WriteAll(fd_, data, size);
}

std::int64_t VideoFile::Seek(std::int64_t offset, int whence)
{
    if (!seekable_)
        return -1;
    return lseek(fd_, static_cast<off_t>(offset), whence);
}

std::int64_t VideoFile::Size() const
{
    struct stat status {};
    // Only a regular file's `st_size` tells how many bytes it holds.
    if (fd_ < 0 || fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

std::string VideoFile::Keep()
{
    // Pipes and terminals cannot be synced and answer EINVAL, which is no failure here.
    if (standardOutput_)
        return fsync(fd_) != 0 && errno != EINVAL && errno != EROFS ? Failed("cannot be written", errno) : "";
    // The bytes are stored before the name appears, so a crash cannot leave the name on a
    // half-written file.
    if (fdatasync(fd_) != 0)
        return Failed("cannot be stored", errno);
    // A link fails on anything that appeared at the name meanwhile, so the
    // player's file is never replaced. A file with no name is linked through
    // its descriptor.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const bool linked = temporary_.empty()
                            ? linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name_.c_str(), AT_SYMLINK_FOLLOW) == 0
                            : link(temporary_.c_str(), name_.c_str()) == 0;
    // Descriptor and temporary name are left as they are, for the destructor to clear up.
    if (!linked)
        return errno == EEXIST ? "appeared while the video was made and is left as it is"
                               : Failed("cannot be written", errno);
    const int closed = close(fd_);
    // Keeps the destructor from closing the same number again, which might by then be another
    // file.
    fd_ = -1;
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
    if (closed != 0)
        return Failed("cannot be written", errno);
    // Syncing the folder stores the new entry itself. Its failure is not reported, as the video
    // already stands under its name.
    const int folder = open(FolderOf(name_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}
