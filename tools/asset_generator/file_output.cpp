// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/file_output.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace assetgen {

// Builds file contents in memory, low byte first whatever the machine's byte order, and writes
// them out in one go.
void PutU16(Bytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xffu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xffu));
}

void PutU32(Bytes& out, std::uint32_t value)
{
    PutU16(out, value & 0xffffu);
    PutU16(out, value >> 16);
}

void PutTag(Bytes& out, const char (&tag)[5])
{
    // The array holds four characters and a closing zero, which is left out.
    out.insert(out.end(), tag, tag + 4);
}

bool WriteFileBytes(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first so it happens even after a short write; buffered data may fail only
    // here.
    return std::fclose(file) == 0 && written;
}

bool MakeDirectory(const std::string& path)
{
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace assetgen
