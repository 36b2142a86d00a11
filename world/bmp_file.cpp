// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/bmp_file.h"

#include "common/whole_file.h"

#include <new>
#include <utility>

namespace {
// Builds a bitmap file in two parts, the 54 header bytes and the padded pixel rows, which
// WriteBmpFile passes on together to be written as one file. The headers, the rows and the final
// write all take their sizes from BmpRowBytes and BmpImageSize, so they agree on where each row
// starts and where the file ends.
constexpr std::uint16_t Planes = 1;
constexpr std::uint16_t BitsPerPixel = 24;
constexpr std::uint32_t NoCompression = 0;

// Moves out_ on with each value and checks no bounds: the calls in BmpHeaders must add up to the
// 52 bytes that follow "BM".
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::uint8_t *out) : out_(out) {}
    void U16(std::uint16_t value)
    {
        *out_++ = static_cast<std::uint8_t>(value & 0xffu);
        *out_++ = static_cast<std::uint8_t>(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(static_cast<std::uint16_t>(value & 0xffffu));
        U16(static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::uint8_t *out_;
};
}  // namespace

std::size_t BmpRowBytes(int width)
{
    // Adding 3 and clearing the two lowest bits rounds up: width 5 gives 15, then 18, then 16,
    // while width 4 stays at 12.
    return (3 * static_cast<std::size_t>(width) + 3) & ~static_cast<std::size_t>(3);
}

std::size_t BmpImageSize(int width, int height)
{
    return BmpRowBytes(width) * static_cast<std::size_t>(height);
}

std::array<std::uint8_t, BmpHeadersSize> BmpHeaders(int width, int height)
{
    const auto imageSize = static_cast<std::uint32_t>(BmpImageSize(width, height));
    std::array<std::uint8_t, BmpHeadersSize> bytes{};
    bytes[0] = 'B';
    bytes[1] = 'M';
    LittleEndianWriter out(bytes.data() + 2);
    out.U32(static_cast<std::uint32_t>(BmpHeadersSize) + imageSize);  // file size
    out.U16(0);
    out.U16(0);
    out.U32(static_cast<std::uint32_t>(BmpHeadersSize));  // pixel data offset
    out.U32(static_cast<std::uint32_t>(BmpInfoHeaderSize));
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(height));  // positive: rows run bottom-up
    out.U16(Planes);
    out.U16(BitsPerPixel);
    out.U32(NoCompression);
    out.U32(imageSize);
    out.U32(static_cast<std::uint32_t>(BmpPixelsPerMetre));
    out.U32(static_cast<std::uint32_t>(BmpPixelsPerMetre));
    out.U32(0);  // colours used
    out.U32(0);  // important colours
    return bytes;
}

std::vector<std::uint8_t> BmpRowsOf(const Picture &picture)
{
    std::vector<std::uint8_t> rows;
    // The loops below trust width and height, so a buffer of any other size is turned away before
    // they could read past its end.
    if (picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4 || picture.rgba.empty())
        return rows;
    try {
        // resize fills with zeros, which leaves the padding right without writing it.
        rows.resize(BmpImageSize(picture.width, picture.height));
    } catch (const std::bad_alloc &) {
        return rows;
    }
    const std::size_t rowBytes = BmpRowBytes(picture.width);
    const std::uint8_t *from = picture.rgba.data();
    for (int row = 0; row < picture.height; ++row) {
        // `to` starts afresh at each padded row, while `from` runs straight on because the RGBA
        // rows have no gaps.
        std::uint8_t *to = rows.data() + rowBytes * static_cast<std::size_t>(row);
        for (int column = 0; column < picture.width; ++column, from += 4, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return rows;
}

std::string WriteBmpFile(const char *path, int width, int height, const std::uint8_t *rows, AtTheName atTheName)
{
    const auto headers = BmpHeaders(width, height);
    return WriteWholeFile(path, {{headers.data(), headers.size()}, {rows, BmpImageSize(width, height)}}, atTheName);
}
