#include "assets/file_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const char *path, std::uint64_t maxBytes)
{
    if (path == nullptr)
        return std::nullopt;
    // Closed however the read ends, a failed allocation included.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        return std::nullopt;

    std::vector<std::uint8_t> bytes;
    // One block of the file's length: growing by doubling would hold two
    // copies of a large file for a moment. A length beyond size_t (files
    // over 4 GB in a 32-bit build) is left to fail as it grows.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        const std::uint64_t length = std::min<std::uint64_t>(status.st_size, maxBytes);
        if (length <= std::numeric_limits<std::size_t>::max())
            bytes.reserve(static_cast<std::size_t>(length));
    }
    std::uint8_t chunk[16384];
    while (bytes.size() < maxBytes) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, maxBytes - bytes.size()));
        const std::size_t got = std::fread(chunk, 1, wanted, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < wanted) {
            if (std::ferror(file.get()) != 0)
                return std::nullopt;
            break;
        }
    }
    return bytes;
}
