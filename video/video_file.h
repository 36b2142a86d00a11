// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>

// Where a video's bytes go: standard output for "-", otherwise a file beside
// the name, with no name of its own where the file system allows (else a
// hidden temporary one), that becomes the name only once it is whole (Keep).
// An existing name is refused and never replaced. Until Keep succeeds, the
// destructor removes the temporary file, so a failure or a stop leaves
// nothing behind. Plain POSIX; problems read as text after the name.
class VideoFile {
public:
    VideoFile() = default;
    ~VideoFile();
    VideoFile(const VideoFile &) = delete;
    VideoFile &operator=(const VideoFile &) = delete;

    // Opens the destination; the problem, or an empty text. `refused` tells
    // an existing name (the player's mistake) from a folder that cannot be
    // written.
    std::string Open(const std::string &name, bool &refused);

    // Appends bytes at the write position; the problem or empty.
    std::string Write(const std::uint8_t *data, std::size_t size);
    // Moves the write position as lseek does; -1 where the output cannot
    // seek (standard output when it is a pipe).
    std::int64_t Seek(std::int64_t offset, int whence);
    bool Seekable() const { return seekable_; }
    // The size of the file so far; -1 where it cannot be told.
    std::int64_t Size() const;

    // Stores the bytes and puts the whole file under its name, which must
    // still be free; the problem or empty. For standard output, only flushes.
    std::string Keep();

    // The temporary file's path while it has one; empty for a file with no name.
    const std::string &TemporaryPath() const { return temporary_; }

private:
    int fd_ = -1;
    bool standardOutput_ = false;
    bool seekable_ = false;
    std::string name_;
    std::string temporary_;
};
