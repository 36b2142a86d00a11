// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/image_writers.h"

namespace assetgen {
namespace {

// Builds the complete bytes of a TGA or BMP file in memory. Both encoders append a header and then
// the pixels, going through the stored rows in order and asking PictureRow which picture row
// belongs there: with PictureBottom and 4 rows, stored row 0 is picture row 3. Colours go out as
// blue, green, red through ToByte, which clamps them.
int PictureRow(const Image& image, int storedRow, FirstRow firstRow)
{
    return firstRow == FirstRow::PictureTop ? storedRow : image.Height() - 1 - storedRow;
}

}  // namespace

Bytes EncodeTga(const Image& image, int bitsPerPixel, FirstRow firstRow)
{
    // Only 32 adds an alpha byte, yet the header records the depth as given, so callers must pass
    // 24 or 32.
    const bool withAlpha = bitsPerPixel == 32;
    Bytes out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU16(out, static_cast<unsigned>(image.Width()));
    PutU16(out, static_cast<unsigned>(image.Height()));
    out.push_back(static_cast<std::uint8_t>(bitsPerPixel));
    const unsigned topFirstBit = firstRow == FirstRow::PictureTop ? 0x20u : 0u;
    out.push_back(static_cast<std::uint8_t>(topFirstBit | (withAlpha ? 8u : 0u)));
    for (int stored = 0; stored < image.Height(); ++stored) {
        const int y = PictureRow(image, stored, firstRow);
        for (int x = 0; x < image.Width(); ++x) {
            const Colour& c = image.At(x, y);
            out.push_back(ToByte(c.b));
            out.push_back(ToByte(c.g));
            out.push_back(ToByte(c.r));
            if (withAlpha)
                out.push_back(ToByte(c.a));
        }
    }
    return out;
}

Bytes EncodeBmp24(const Image& image, FirstRow firstRow)
{
    constexpr std::uint32_t kHeaderBytes = 14 + 40;
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes, and (15 + 3) & ~3 gives 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.Width()) * 3u + 3u) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.Height());

    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, kHeaderBytes + pixelBytes);
    PutU32(out, 0);             // reserved
    PutU32(out, kHeaderBytes);  // offset of the pixels
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(image.Width()));
    PutU32(out, static_cast<std::uint32_t>(image.Height()));
    PutU16(out, 1);   // planes
    PutU16(out, 24);  // bits per pixel
    PutU32(out, 0);   // no compression
    PutU32(out, pixelBytes);
    PutU32(out, 2835);  // 72 dpi, both ways
    PutU32(out, 2835);
    PutU32(out, 0);  // colours used
    PutU32(out, 0);  // important colours
    for (int stored = 0; stored < image.Height(); ++stored) {
        const int y = PictureRow(image, stored, firstRow);
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.Width(); ++x) {
            const Colour& c = image.At(x, y);
            out.push_back(ToByte(c.b));
            out.push_back(ToByte(c.g));
            out.push_back(ToByte(c.r));
        }
        // Zero-fills the row to rowBytes, so the data matches the sizes already written to the
        // header.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

}  // namespace assetgen
