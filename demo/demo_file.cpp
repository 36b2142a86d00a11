// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

// Turns a file into a demo that can be played, or into a sentence saying why not. ReadPlayableDemo
// opens the file, ReadOpenDemo vets it by fstat and fills a buffer through ReadUpTo, and
// PlayableDemoOf checks the bytes and takes settings and timing from them. Each step reports
// through a problem string, empty meaning success, and the next runs only then.
std::string CannotBeRead(int error)
{
    return std::string("cannot be read: ") + std::strerror(error);
}

// The file's bytes up to `size`; a file that shrank since fstat gives fewer.
std::string ReadUpTo(int fd, std::size_t size, std::vector<std::uint8_t> &bytes)
{
    bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(fd, bytes.data() + got, size - got);
        // A signal that interrupts the read before it gave anything is no failure; the same range
        // is asked for again.
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return CannotBeRead(errno);
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    // Drops the zero bytes resize put beyond what was read.
    bytes.resize(got);
    return {};
}

std::string ReadOpenDemo(int fd, std::vector<std::uint8_t> &bytes)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return CannotBeRead(errno);
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? "cannot be read: it is a folder" : "cannot be read: it is not a regular file";
    if (static_cast<std::uint64_t>(status.st_size) > DemoMaxFileSize)
        return "is too large for a demo (more than " + std::to_string(DemoMaxFileSize) + " bytes)";
    try {
        return ReadUpTo(fd, static_cast<std::size_t>(status.st_size), bytes);
    } catch (const std::bad_alloc &) {
        bytes = {};
        return "cannot be read: there is not enough memory for its " + std::to_string(status.st_size) + " bytes";
    }
}

}  // namespace

std::optional<PlayableDemo> PlayableDemoOf(std::vector<std::uint8_t> bytes, std::string &problem)
{
    PlayableDemo demo;
    problem = CheckDemo(bytes.data(), bytes.size(), BuiltConfiguration, demo.extent);
    if (!problem.empty())
        return std::nullopt;
    // Cuts off what follows the last checkpoint before settings and timing are taken, so both see
    // just the bytes a playback will.
    bytes.resize(demo.extent.playable);
    demo.bytes = std::move(bytes);
    demo.settings = RecordedSettings(demo.bytes.data(), demo.bytes.size());
    demo.timing = TimingOf(demo.bytes.data(), demo.bytes.size());
    return demo;
}

std::optional<PlayableDemo> ReadPlayableDemo(const std::string &path, std::string &problem)
{
    // Opening a FIFO for reading would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = CannotBeRead(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    problem = ReadOpenDemo(fd, bytes);
    // Closed before the problem is looked at, so both outcomes release the descriptor.
    close(fd);
    if (!problem.empty())
        return std::nullopt;
    return PlayableDemoOf(std::move(bytes), problem);
}
