// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/tools/generated_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "assets/file_bytes.h"
#include "assets/tga_reader.h"
#include "tests/assets/test_files.h"

namespace {

// Walks from the last byte to the first, so bytes 34 12 in hex give 0x1234. A field that runs past
// the end reads as 0, which lets the header helpers below take a short or empty file. The result
// holds at most four bytes.
std::uint32_t LittleEndian(const FileBytes& bytes, std::size_t at, std::size_t count)
{
    if (bytes.size() < at + count)
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

}  // namespace

bool EndsWith(const std::string& text, const char* ending)
{
    const std::size_t length = std::strlen(ending);
    // The size test comes first, as the subtraction would wrap for a text shorter than the ending.
    return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

std::string GeneratedPath(const std::string& path)
{
    return std::string(VANTREL_TEST_RUNTIME_DIR) + "/" + path;
}

Texels TexelsOf(const Texture& texture)
{
    Texels texels;
    texels.width = static_cast<int>(texture.width);
    texels.height = static_cast<int>(texture.height);
    const std::size_t step = texture.bitsPerPixel / 8;
    // Depths below 24 bits give no texels; the test on step also keeps a step of 0 from looping
    // forever. An incomplete last pixel is dropped.
    for (std::size_t at = 0; step >= 3 && at + step <= texture.pixels.size(); at += step) {
        const std::uint8_t* p = &texture.pixels[at];
        texels.pixels.push_back({p[0], p[1], p[2], step == 4 ? p[3] : std::uint8_t{255}});
    }
    return texels;
}

Texels TexelsOf(const BmpImage& image)
{
    Texels texels;
    texels.width = image.width;
    texels.height = image.height;
    for (std::size_t at = 0; at + 3 <= image.pixels.size(); at += 3)
        texels.pixels.push_back({image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], 255});
    return texels;
}

// Turns a load error into a test failure that does not stop the test, so callers must still check
// for an empty result.
std::optional<BmpImage> LoadBmpReportingFailures(const std::string& path)
{
    BmpLoad load = LoadBmpImage(path.c_str());
    if (load.reason != nullptr)
        ADD_FAILURE() << load.boxText << " " << load.reason;
    return std::move(load.image);
}

// Goes by the file ending: .bmp to the BMP loader, everything else to the TGA one. A refusal is
// recorded and gives empty Texels, so tests assert that there are pixels before they index them.
Texels LoadGeneratedPicture(const std::string& path)
{
    const std::string full = GeneratedPath(path);
    if (EndsWith(path, ".bmp")) {
        const std::optional<BmpImage> image = LoadBmpReportingFailures(full);
        EXPECT_TRUE(image) << "LoadBmpImage refused " << path;
        return image ? TexelsOf(*image) : Texels{};
    }
    Texture texture;
    const bool read = ReadTgaFile(texture, full.c_str());
    EXPECT_TRUE(read) << "ReadTgaFile refused " << path;
    return read ? TexelsOf(texture) : Texels{};
}

WavSound LoadGeneratedSound(const std::string& path)
{
    WavSound sound;
    // A return of 0 counts as refusal; the test goes on with whatever sound then holds.
    EXPECT_NE(ReadWavFile(GeneratedPath(path).c_str(), sound), 0u) << "ReadWavFile refused " << path;
    return sound;
}

FileBytes WholeFile(const std::string& fullPath)
{
    // An unreadable file becomes an empty one, whose header fields all read as 0.
    return ReadFileBytes(fullPath.c_str()).value_or(FileBytes{});
}

bool TgaStoredTopRowFirst(const FileBytes& tga)
{
    return (LittleEndian(tga, 17, 1) & 0x20u) != 0;
}

std::uint32_t BmpInfoHeaderSize(const FileBytes& bmp)
{
    return LittleEndian(bmp, 14, 4);
}

unsigned BmpBitsPerPixel(const FileBytes& bmp)
{
    return LittleEndian(bmp, 28, 2);
}

std::uint32_t RiffFormSize(const FileBytes& wav)
{
    return LittleEndian(wav, 4, 4);
}

FileBytes WavFirstChunk(const FileBytes& wav)
{
    // The chunk starts at 12, with its size at 16 and its body at 20. A size of 16 ends it at 36,
    // giving 24 bytes; a size beyond the file is cut to the file's end.
    const std::size_t end = std::min<std::size_t>(wav.size(), 20 + std::size_t{LittleEndian(wav, 16, 4)});
    return end > 12 ? FileBytes(wav.begin() + 12, wav.begin() + static_cast<std::ptrdiff_t>(end)) : FileBytes{};
}

FileBytes Pcm8Mono22050FormatChunk()
{
    // 22050 stands twice, as sample rate and as bytes per second, which are equal at one byte per
    // sample in mono.
    return ByteWriter().Text("fmt ").U32(16).U16(1).U16(1).U32(22050).U32(22050).U16(1).U16(8).bytes;
}
