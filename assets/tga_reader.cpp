// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/tga_reader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "assets/file_bytes.h"
#include "assets/refused_file.h"
#include "common/data_files.h"

namespace {
constexpr std::uint8_t TGAheader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::size_t HeaderBytes = 18;

// Why the first 12 bytes are not the one block the reader takes; the image
// type is byte 2.
const char *HeaderReason(const std::uint8_t *bytes, std::size_t size)
{
    if (size < 3)
        return "not a TGA image; save it as an uncompressed 24- or 32-bit TGA";
    // The start of the one block the reader takes, and then the end.
    if (size < sizeof TGAheader && std::equal(bytes, bytes + size, TGAheader))
        return "the file ends inside its header; save it again as an uncompressed TGA";
    switch (bytes[2]) {
    case 9: case 10: case 11:
        return "run-length compressed TGA images are not read; save it without RLE compression";
    case 3:
        return "grey TGA images are not read; save it as an uncompressed 24- or 32-bit TGA";
    case 1:
        return "colour-mapped TGA images are not read; save it as an uncompressed 24- or 32-bit TGA";
    case 2:
        return "TGA images with an image ID, a colour map or an origin are not read; save it as an uncompressed "
               "24- or 32-bit TGA with the origin at 0, 0";
    default:
        return "not a TGA image; save it as an uncompressed 24- or 32-bit TGA";
    }
}

bool Refuse(const char **why, const char *reason)
{
    if (why != nullptr)
        *why = reason;
    return false;
}
}  // namespace

bool ReadTga(Texture &texture, const std::uint8_t *bytes, std::size_t size, const char **why)
{
    if (size < sizeof TGAheader || !std::equal(TGAheader, TGAheader + sizeof TGAheader, bytes))
        return Refuse(why, HeaderReason(bytes, size));
    if (size < HeaderBytes)
        return Refuse(why, "the file ends inside its header; save it again as an uncompressed TGA");

    const std::uint8_t *header = bytes + sizeof TGAheader;
    // Width and height go into the record before they are judged, so a
    // refused image leaves them there (docs/QUIRKS.md, "Kept").
    texture.width = header[0] + 256u * header[1];
    texture.height = header[2] + 256u * header[3];
    if (texture.width == 0 || texture.height == 0)
        return Refuse(why, "the header declares no picture; save it again as an uncompressed TGA");
    const std::uint32_t depth = header[4];
    if (depth != 24 && depth != 32)
        return Refuse(why, "TGA images of other than 24 or 32 bits a pixel are not read; save it as an "
                           "uncompressed 24- or 32-bit TGA");

    texture.bitsPerPixel = depth;
    const std::size_t bytesPerPixel = depth / 8;
    // A header may declare up to 17 GB over a file of a few bytes: compare
    // with what is there before allocating anything, in 64 bits, since the
    // product would wrap in a 32-bit size_t.
    const std::uint64_t declared = std::uint64_t{texture.width} * texture.height * bytesPerPixel;
    if (declared > size - HeaderBytes) {
        texture.pixels = std::vector<std::uint8_t>();
        return Refuse(why, declared > MaxTgaFileBytes - HeaderBytes
                               ? "TGA images of more than 4096 x 4096 pixels are not read; scale it down"
                               : "the file holds fewer pixels than its header declares; save it again");
    }
    const auto pixelBytes = static_cast<std::size_t>(declared);
    try {
        texture.pixels = std::vector<std::uint8_t>(bytes + HeaderBytes, bytes + HeaderBytes + pixelBytes);
    } catch (const std::bad_alloc &) {
        texture.pixels = std::vector<std::uint8_t>();
        return Refuse(why, "not enough memory to read it");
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
        ReportRefusedFile(path, "not enough memory to read it");
        return false;
    }
    if (!bytes)
        return false;  // missing: the art may well lack it
    const char *why = "TGA files of more than 65 MiB are not read; scale it down";
    if (bytes->size() <= MaxTgaFileBytes && ReadTga(texture, bytes->data(), bytes->size(), &why))
        return true;
    ReportRefusedFile(path, why);
    return false;
}
