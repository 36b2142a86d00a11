#include "assets/tga_reader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "assets/file_bytes.h"
#include "common/data_files.h"

namespace {
constexpr std::uint8_t TGAheader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::size_t HeaderBytes = 18;
}  // namespace

bool ReadTga(Texture &texture, const std::uint8_t *bytes, std::size_t size)
{
    if (size < sizeof TGAheader || !std::equal(TGAheader, TGAheader + sizeof TGAheader, bytes))
        return false;
    if (size < HeaderBytes)
        return false;

    const std::uint8_t *header = bytes + sizeof TGAheader;
    // Width and height go into the record before they are judged, as callers
    // of the original reader could observe.
    texture.width = header[0] + 256u * header[1];
    texture.height = header[2] + 256u * header[3];
    if (texture.width == 0 || texture.height == 0)
        return false;
    const std::uint32_t depth = header[4];
    if (depth != 24 && depth != 32)
        return false;

    texture.bitsPerPixel = depth;
    const std::size_t bytesPerPixel = depth / 8;
    // A header may declare up to 17 GB over a file of a few bytes: compare
    // with what is there before allocating anything, in 64 bits, since the
    // product would wrap in a 32-bit size_t.
    const std::uint64_t declared = std::uint64_t{texture.width} * texture.height * bytesPerPixel;
    if (declared > size - HeaderBytes) {
        texture.pixels = std::vector<std::uint8_t>();
        return false;
    }
    const auto pixelBytes = static_cast<std::size_t>(declared);
    try {
        texture.pixels = std::vector<std::uint8_t>(bytes + HeaderBytes, bytes + HeaderBytes + pixelBytes);
    } catch (const std::bad_alloc &) {
        texture.pixels = std::vector<std::uint8_t>();
        return false;
    }
    for (std::size_t offset = 0; offset < pixelBytes; offset += bytesPerPixel)
        std::swap(texture.pixels[offset], texture.pixels[offset + 2]);
    return true;
}

bool ReadTgaFile(Texture &texture, const char *path)
{
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadFileBytes(LocateDataFile(path).c_str(), MaxTgaFileBytes + 1);
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (!bytes)
        return false;
    return ReadTga(texture, bytes->data(), bytes->size());
}
