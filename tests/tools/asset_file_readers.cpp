/*
 * Decodes TGA, BMP and WAV files from bytes in memory, putting multi-byte numbers together one
 * byte at a time so that the host's byte order does not matter. ReadFileBytes fetches a whole
 * file, and one of the three parsers then checks the bytes and unpacks them into the caller's
 * struct. The parsers compare sizes before they index, because the number helpers do no bounds
 * checks. A false result can leave the struct partly filled, so its contents count only after
 * true.
 */
#include "tests/tools/asset_file_readers.h"

#include <cstdio>
#include <cstring>

namespace {

// Low byte first: 28 00 00 00 in hex gives 40. The caller must know that at + 4 is within the
// file.
std::uint32_t U32(const FileBytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

unsigned U16(const FileBytes& b, std::size_t at)
{
    return static_cast<unsigned>(b[at]) | static_cast<unsigned>(b[at + 1]) << 8;
}

// The length test comes first, so a tag cut off by the end of the file is a mismatch and not a
// read past it.
bool TagAt(const FileBytes& b, std::size_t at, const char* tag)
{
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}

}  // namespace

// A file that cannot be opened gives the same empty result as an empty file; the parsers refuse
// both.
FileBytes ReadFileBytes(const std::string& path)
{
    FileBytes bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

bool ParseTga(const FileBytes& bytes, TextureRows& image, std::uint8_t& descriptor)
{
    static const std::uint8_t kHeader[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (bytes.size() < 18 || std::memcmp(bytes.data(), kHeader, 12) != 0)
        return false;
    image.width = static_cast<int>(U16(bytes, 12));
    image.height = static_cast<int>(U16(bytes, 14));
    image.bitsPerPixel = bytes[16];
    descriptor = bytes[17];
    const int bytesPerPixel = image.bitsPerPixel / 8;
    if (image.width == 0 || image.height == 0 || (bytesPerPixel != 3 && bytesPerPixel != 4))
        return false;
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // A 2 by 2 picture at 32 bits needs 18 + 4 * 4 = 34 bytes. Bytes after the pixels are allowed.
    if (bytes.size() < 18 + count * static_cast<std::size_t>(bytesPerPixel))
        return false;
    image.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 18 + i * static_cast<std::size_t>(bytesPerPixel);
        // Pixels are stored blue, green, red, so the first and third bytes change places.
        image.pixels[i] = {bytes[at + 2], bytes[at + 1], bytes[at], bytesPerPixel == 4 ? bytes[at + 3] : std::uint8_t{255}};
    }
    return true;
}

bool ParseBmp24(const FileBytes& bytes, TextureRows& image)
{
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || U32(bytes, 14) != 40)
        return false;
    // Read as signed, so a negative height, which BMP uses for top-down rows, is refused below.
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    if (width <= 0 || height <= 0 || U16(bytes, 26) != 1 || U16(bytes, 28) != 24 || U32(bytes, 30) != 0)
        return false;
    const std::size_t offset = U32(bytes, 10);
    // Rounds a row up to a multiple of four: width 3 gives 9 bytes, stored as 12; width 4 stays at
    // 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (bytes.size() < offset + rowBytes * static_cast<std::size_t>(height))
        return false;
    image.width = width;
    image.height = height;
    image.bitsPerPixel = 24;
    image.pixels.clear();
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = offset + static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(x) * 3;
            image.pixels.push_back({bytes[at + 2], bytes[at + 1], bytes[at], 255});
        }
    }
    return true;
}

bool ParseWav(const FileBytes& bytes, WavSound& sound)
{
    // The tag at 8 proves there are 12 bytes before the size at 4 is read. That size leaves out
    // the first 8 bytes, so a 48-byte file states 40.
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE") || U32(bytes, 4) + 8 != bytes.size())
        return false;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return false;
        if (TagAt(bytes, at, "fmt ") && size >= 16) {
            sound.formatChunkFirst = at == 12;
            sound.formatChunkSize = size;
            sound.formatTag = U16(bytes, body);
            sound.channels = U16(bytes, body + 2);
            sound.sampleRate = U32(bytes, body + 4);
            sound.bytesPerSecond = U32(bytes, body + 8);
            sound.blockAlign = U16(bytes, body + 12);
            sound.bitsPerSample = U16(bytes, body + 14);
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            sound.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                              bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
            // The walk ends at the first data chunk, so a format chunk must come before it.
            return haveFormat;
        }
        // Chunks start on even offsets: a 3-byte body at 20 is followed by one pad byte, and the
        // next chunk is at 24.
        at = body + size + (size & 1u);
    }
    return false;
}
