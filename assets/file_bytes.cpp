// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Closed however the read ends, a failed allocation included.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

std::optional<std::vector<std::uint8_t>> ReadOpenFile(std::FILE *file, std::uint64_t maxBytes)
{
    std::vector<std::uint8_t> bytes;
    // One block of the file's length: growing by doubling would hold two
    // copies of a large file for a moment. A length beyond size_t (files
    // over 4 GB in a 32-bit build) is left to fail as it grows.
    struct stat status {};
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        const std::uint64_t length = std::min<std::uint64_t>(status.st_size, maxBytes);
        if (length <= std::numeric_limits<std::size_t>::max())
            bytes.reserve(static_cast<std::size_t>(length));
    }
    std::uint8_t chunk[16384];
    while (bytes.size() < maxBytes) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, maxBytes - bytes.size()));
        const std::size_t got = std::fread(chunk, 1, wanted, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < wanted) {
            if (std::ferror(file) != 0)
                return std::nullopt;
            break;
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const char *path, std::uint64_t maxBytes)
{
    if (path == nullptr)
        return std::nullopt;
    // Opening a FIFO for reading would wait for a writer: open without
    // waiting, and look at what was opened before reading from it.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    const File file(fdopen(descriptor, "rb"), std::fclose);
    if (!file) {
        close(descriptor);
        return std::nullopt;
    }
    return ReadOpenFile(file.get(), maxBytes);
}
