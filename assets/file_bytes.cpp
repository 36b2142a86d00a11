#include "assets/file_bytes.h"

#include <cstdio>

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const char *path)
{
    if (path == nullptr)
        return std::nullopt;
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return std::nullopt;

    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    bool failed = false;
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}
