// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_header.h"

#include <cstring>

namespace {
// Judges a bitmap by its headers alone, before any pixel is decoded. InspectDib finds the info or
// core header, reads it into a DibInfo, works out where the pixels begin and lets CheckPicture
// compare the declared picture with the bytes left. Each read is preceded by a size check, so the
// order of the steps matters. WithFileHeader uses the same reading of the header to place the
// pixels of a bitmap that has no file header.
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t CoreHeaderBytes = 12;
constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
constexpr std::uint64_t MaxRlePixelsPerByte = 255;

// Put together byte by byte, least significant first, so neither the host's byte order nor the
// alignment of p matters.
std::uint32_t U16(const std::uint8_t *p) { return p[0] | (std::uint32_t{p[1]} << 8); }
std::uint32_t U32(const std::uint8_t *p) { return U16(p) | (U16(p + 2) << 16); }
// The cast to 32 bits brings back the sign before widening; a height can be negative.
std::int64_t S32(const std::uint8_t *p) { return static_cast<std::int32_t>(U32(p)); }

bool HasMagic(const std::uint8_t *bytes, std::size_t size)
{
    return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool KnownHeaderSize(std::uint32_t size) { return size == InfoHeaderBytes || size == CoreHeaderBytes; }

// The 108- and 124-byte headers of later bitmap versions, which image
// editors write by default, carry colour-space information.
const char *UnknownHeaderReason(const std::uint8_t *bytes, std::size_t size, std::size_t infoOffset)
{
    // With fewer than 4 bytes there is no size to read; 0 leads to the default reason.
    const std::uint32_t headerBytes = size < infoOffset + 4 ? 0 : U32(bytes + infoOffset);
    switch (headerBytes) {
    case 108: case 124:
        return "bitmaps with a colour-space header are not read; save as BMP3";
    case 16: case 52: case 56: case 64:
        return "bitmaps with a header of this kind are not read; save as BMP3";
    default:
        return "not a bitmap; save it as BMP3 with 24-bit or 8-bit colour";
    }
}

constexpr const char *CutShort = "the file holds less than its header declares; save it again as BMP3";

// What the info or core header says about the picture.
struct DibInfo {
    std::uint32_t headerBytes = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint64_t tableBytes = 0;  // masks and palette between the header and the pixels
};

// Needs the whole header in memory, 12 or 40 bytes by its first field; InspectDib checks that
// first.
DibInfo ReadInfo(const std::uint8_t *info)
{
    DibInfo d;
    d.headerBytes = U32(info);
    // A core header has 16-bit unsigned sides, no compression field and 3-byte palette entries: 8
    // bits a pixel give 256 * 3 = 768 bytes.
    if (d.headerBytes == CoreHeaderBytes) {
        d.width = U16(info + 4);
        d.height = U16(info + 6);
        d.bitCount = U16(info + 10);
        d.tableBytes = d.bitCount <= 8 ? (std::uint64_t{1} << d.bitCount) * 3 : 0;
        return d;
    }
    d.width = S32(info + 4);
    d.height = S32(info + 8);
    d.bitCount = U16(info + 14);
    d.compression = U32(info + 16);
    const std::uint64_t used = U32(info + 32);
    // A count of 0 means a full palette at 8 bits or fewer, so 4 bits a pixel give 16 entries, or
    // 64 bytes. Deeper pictures then have none.
    const std::uint64_t entries = used != 0 ? used : (d.bitCount <= 8 ? std::uint64_t{1} << d.bitCount : 0);
    // Three 4-byte colour masks follow the header for BI_BITFIELDS. The sum is 64-bit, so even the
    // largest declared count cannot wrap.
    d.tableBytes = entries * 4 + (d.compression == BI_BITFIELDS ? 12 : 0);
    return d;
}

DibLayout Verdict(DibLayout layout, DibCheck check, const char *reason)
{
    layout.check = check;
    // Callers may pass a reason whatever the verdict; an accepted layout drops it.
    layout.reason = check == DibCheck::Accepted ? nullptr : reason;
    return layout;
}

// Whether the picture the header declares may be decoded from `available`
// bytes of pixel data. Sides are at most 2^31, so no product here wraps.
DibLayout CheckPicture(const DibLayout &layout, const DibInfo &d, std::uint64_t available)
{
    // A negative height is let through: it marks a picture stored top row first.
    if (d.width <= 0 || d.height == 0 || d.bitCount == 0 || d.bitCount > 32)
        return Verdict(layout, DibCheck::Damaged, "the header declares no picture; save it again as BMP3");
    // JPEG or PNG inside a bitmap is for printers; the game's art never has it.
    if (d.compression > BI_BITFIELDS)
        return Verdict(layout, DibCheck::Damaged, "bitmaps holding JPEG or PNG data are not read; save as BMP3");
    const std::uint64_t width = static_cast<std::uint64_t>(d.width);
    // Negated as 64 bits, since the lowest 32-bit height has no positive 32-bit counterpart.
    const std::uint64_t rows = static_cast<std::uint64_t>(d.height < 0 ? -d.height : d.height);
    if (width * rows > MaxBmpPixels)
        return Verdict(layout, DibCheck::TooLarge,
                       "bitmaps of more than 4096 x 4096 pixels are not read; scale it down");
    // Uncompressed rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, rounded up to 3
    // words, or 12 bytes a row. Run-length data has no fixed row size, so only a ceiling applies:
    // 100 bytes may declare up to 25500 pixels.
    const bool fits = d.compression == BI_RLE8 || d.compression == BI_RLE4
        ? width * rows <= MaxRlePixelsPerByte * available
        : (width * d.bitCount + 31) / 32 * 4 * rows <= available;
    return Verdict(layout, fits ? DibCheck::Accepted : DibCheck::Damaged, CutShort);
}
}  // namespace

DibLayout InspectDib(const std::uint8_t *bytes, std::size_t size)
{
    DibLayout layout;
    layout.hasFileHeader = HasMagic(bytes, size);
    const std::size_t infoOffset = layout.hasFileHeader ? FileHeaderBytes : 0;
    // The length test comes first, so the size field is read only when its 4 bytes exist.
    if (size < infoOffset + 4 || !KnownHeaderSize(U32(bytes + infoOffset)))
        return Verdict(layout, DibCheck::UnknownFormat, UnknownHeaderReason(bytes, size, infoOffset));

    if (size < infoOffset + U32(bytes + infoOffset))
        return Verdict(layout, DibCheck::Damaged, CutShort);
    const DibInfo d = ReadInfo(bytes + infoOffset);
    // A file header states where the pixels begin; a bare header implies it, right after the masks
    // and palette.
    const std::uint64_t pixelOffset =
        layout.hasFileHeader ? U32(bytes + 10) : std::uint64_t{d.headerBytes} + d.tableBytes;
    // Also keeps the subtraction below from wrapping to a huge count of available bytes.
    if (pixelOffset > size)
        return Verdict(layout, DibCheck::Damaged, CutShort);
    return CheckPicture(layout, d, size - pixelOffset);
}

std::vector<std::uint8_t> WithFileHeader(const std::uint8_t *bytes, std::size_t size)
{
    const DibInfo d = ReadInfo(bytes);
    // For a 40-byte header with a full 8-bit palette: 14 + 40 + 1024 = 1078.
    const std::uint64_t pixelOffset = FileHeaderBytes + d.headerBytes + d.tableBytes;
    const std::uint64_t fileSize = FileHeaderBytes + size;

    std::vector<std::uint8_t> file(FileHeaderBytes + size, 0);
    // Writes the low 32 bits, least significant byte first, matching U32.
    auto put32 = [&](std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, fileSize);
    put32(10, pixelOffset);
    std::memcpy(file.data() + FileHeaderBytes, bytes, size);
    return file;
}
