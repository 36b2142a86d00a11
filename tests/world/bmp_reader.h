// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A minimal reader of the BMP files the game writes, kept apart from the
// writer so the tests check the file format, not the writer against itself.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Filled field by field from byte offsets and never laid over the file's bytes, so the compiler's
// padding and the order of members do not matter.
struct BmpFields {
    std::string type;
    std::uint32_t fileSize, reserved, dataOffset;
    std::uint32_t infoSize;
    std::int32_t width, height;
    std::uint16_t planes, bitsPerPixel;
    std::uint32_t compression, imageSize;
    std::int32_t xPerMetre, yPerMetre;
    std::uint32_t coloursUsed, coloursImportant;
};

// Little-endian, so it runs from the last byte down to the first: 80 07 00 00 (hex) builds up 0,
// 0, 0x7, 0x780 = 1920. A count above 4 would overflow the result. Reading past the end throws,
// through at().
inline std::uint32_t ReadLe(const std::vector<std::uint8_t> &bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(k));
    return value;
}

// Needs at least 54 bytes and throws on fewer. The values are not judged here; that is left to the
// tests.
inline BmpFields ParseBmpFields(const std::vector<std::uint8_t> &b)
{
    BmpFields f{};
    f.type = std::string{static_cast<char>(b.at(0)), static_cast<char>(b.at(1))};
    f.fileSize = ReadLe(b, 2, 4);
    f.reserved = ReadLe(b, 6, 4);
    f.dataOffset = ReadLe(b, 10, 4);
    f.infoSize = ReadLe(b, 14, 4);
    f.width = static_cast<std::int32_t>(ReadLe(b, 18, 4));
    // Signed, because the format allows negative heights.
    f.height = static_cast<std::int32_t>(ReadLe(b, 22, 4));
    f.planes = static_cast<std::uint16_t>(ReadLe(b, 26, 2));
    f.bitsPerPixel = static_cast<std::uint16_t>(ReadLe(b, 28, 2));
    f.compression = ReadLe(b, 30, 4);
    f.imageSize = ReadLe(b, 34, 4);
    f.xPerMetre = static_cast<std::int32_t>(ReadLe(b, 38, 4));
    f.yPerMetre = static_cast<std::int32_t>(ReadLe(b, 42, 4));
    f.coloursUsed = ReadLe(b, 46, 4);
    f.coloursImportant = ReadLe(b, 50, 4);
    return f;
}

// A missing file gives an empty vector, which a test uses to show that nothing was written.
inline std::vector<std::uint8_t> ReadWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
