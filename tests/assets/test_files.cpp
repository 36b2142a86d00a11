// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/assets/test_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Builds image and sound files byte by byte in memory, and provides the temporary folders they are
// written to. ByteWriter appends little-endian fields and returns itself, so a header reads as one
// chain; the TGA, BMP and RIFF builders are such chains and return plain byte vectors. TempDir
// puts those vectors on disk and removes its folder when destroyed, while WorkingDirectory
// switches the process into a folder for the length of a scope.
ByteWriter &ByteWriter::U8(unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

ByteWriter &ByteWriter::U16(unsigned value)
{
    return U8(value & 0xFF).U8((value >> 8) & 0xFF);
}

ByteWriter &ByteWriter::U32(std::uint32_t value)
{
    return U16(value & 0xFFFF).U16(value >> 16);
}

ByteWriter &ByteWriter::Text(const char *text)
{
    bytes.insert(bytes.end(), text, text + std::strlen(text));
    return *this;
}

ByteWriter &ByteWriter::Raw(const std::vector<std::uint8_t> &more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

ByteWriter &ByteWriter::Fill(std::size_t count, std::uint8_t value)
{
    bytes.insert(bytes.end(), count, value);
    return *this;
}

std::vector<std::uint8_t> TgaFile(unsigned width, unsigned height, unsigned depth,
                                  const std::vector<std::uint8_t> &pixels)
{
    // The 18-byte TGA header: no ID field, no colour map, type 2 for uncompressed true colour,
    // then nine zeros for the colour map fields and the origin.
    return ByteWriter().U8(0).U8(0).U8(2).Fill(9, 0).U16(width).U16(height).U8(depth).U8(0).Raw(pixels).bytes;
}

std::vector<std::uint8_t> Bmp24File(int width, int height, const std::vector<std::uint8_t> &rgb)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 and takes 12, a width of
    // 4 takes exactly 12.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    ByteWriter rows;
    for (int row = 0; row < height; ++row) {
        const std::size_t start = rows.bytes.size();
        for (int column = 0; column < width; ++column) {
            const std::uint8_t *pixel = &rgb[(static_cast<std::size_t>(row) * width + column) * 3];
            // The input is RGB, but BMP stores blue first. Rows go out in input order, and a
            // positive height means the first one is the bottom of the picture.
            rows.U8(pixel[2]).U8(pixel[1]).U8(pixel[0]);
        }
        rows.Fill(stride - (rows.bytes.size() - start), 0);
    }
    ByteWriter w;
    w.Text("BM").U32(static_cast<std::uint32_t>(54 + rows.bytes.size())).U32(0).U32(54);
    w.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(24);
    w.U32(0).U32(static_cast<std::uint32_t>(rows.bytes.size())).U32(2835).U32(2835).U32(0).U32(0);
    return w.Raw(rows.bytes).bytes;
}

std::vector<std::uint8_t> BmpInfoHeader(std::int32_t width, std::int32_t height, unsigned bits,
                                        std::uint32_t compression, std::uint32_t size)
{
    ByteWriter w;
    w.U32(size).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height));
    w.U16(1).U16(bits).U32(compression).U32(0).U32(2835).U32(2835).U32(0).U32(0);
    // The size must be at least 40, as the unsigned subtraction would wrap below that; a larger
    // one gives a longer header with a zeroed tail.
    w.Fill(size - 40, 0);
    return w.bytes;
}

std::vector<std::uint8_t> BmpCoreHeader(unsigned width, unsigned height, unsigned bits)
{
    return ByteWriter().U32(12).U16(width).U16(height).U16(1).U16(bits).bytes;
}

std::vector<std::uint8_t> BmpWithFileHeader(const std::vector<std::uint8_t> &dib, std::uint32_t headerBytes,
                                            std::uint32_t tableBytes)
{
    ByteWriter w;
    w.Text("BM").U32(static_cast<std::uint32_t>(14 + dib.size())).U32(0).U32(14 + headerBytes + tableBytes);
    return w.Raw(dib).bytes;
}

std::vector<std::uint8_t> Rle8File(std::int32_t width, std::int32_t height)
{
    constexpr std::uint32_t BI_RLE8 = 1;
    // The height is widened before it is negated, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height < 0 ? -std::int64_t{height} : height);
    ByteWriter dib;
    dib.Raw(BmpInfoHeader(width, height, 8, BI_RLE8));
    // Offset 32 is the low byte of the colour count, which BmpInfoHeader wrote as 0.
    dib.bytes[32] = 2;                    // colours used
    dib.U32(0x00FF0000).U32(0x0000FF00);  // red, green
    // One run of 255 pixels of colour 1, then the end-of-bitmap code.
    dib.U8(255).U8(1).U8(0).U8(1);
    // One byte for every 255 pixels, rounded up: 1000 x 1000 gives 3922. Four are already written,
    // so 3918 zeros follow.
    const std::size_t dataBytes = static_cast<std::size_t>((pixels + 254) / 255);
    if (dataBytes > 4)
        dib.Fill(dataBytes - 4, 0);
    return BmpWithFileHeader(dib.bytes, 40, 8);
}

ByteWriter &RiffChunk(ByteWriter &w, const char *id, const std::vector<std::uint8_t> &data, bool pad)
{
    w.Text(id).U32(static_cast<std::uint32_t>(data.size())).Raw(data);
    // Chunks start on even offsets; the pad byte is not counted in the size field above.
    if (pad && data.size() % 2 == 1)
        w.U8(0);
    return w;
}

std::vector<std::uint8_t> WavFmt(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits)
{
    const unsigned align = channels * bits / 8;
    return ByteWriter().U16(tag).U16(channels).U32(rate).U32(rate * align).U16(align).U16(bits).bytes;
}

std::vector<std::uint8_t> RiffForm(const std::vector<std::uint8_t> &inner, const char *form, std::int64_t riffSize)
{
    ByteWriter w;
    // A negative riffSize means the true size, with 4 for the form tag; any other value is written
    // as given, even if it does not match the contents.
    w.Text("RIFF").U32(riffSize >= 0 ? static_cast<std::uint32_t>(riffSize)
                                     : static_cast<std::uint32_t>(inner.size() + 4));
    return w.Text(form).Raw(inner).bytes;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-assets-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error code remove_all reports a failed deletion there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string &name, const std::vector<std::uint8_t> &bytes) const
{
    const std::filesystem::path full = std::filesystem::path(path_) / name;
    // The name may contain folders, which are made first.
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return full.string();
}

WorkingDirectory::WorkingDirectory(const std::string &dir)
    : previous_(std::filesystem::current_path().string())
{
    std::filesystem::current_path(dir);
}

WorkingDirectory::~WorkingDirectory()
{
    std::filesystem::current_path(previous_);
}
