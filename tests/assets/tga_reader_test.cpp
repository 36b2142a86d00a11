// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/tga_reader.h"

#include <gtest/gtest.h>

#include "tests/assets/test_files.h"

namespace {
// A TGA image: the 12-byte block, then width, height, depth, descriptor, pixels.
std::vector<std::uint8_t> Tga(unsigned width, unsigned height, unsigned depth,
                              const std::vector<std::uint8_t> &pixels, unsigned type = 2)
{
    return ByteWriter()
        .U8(0).U8(0).U8(type).Fill(5, 0).U16(0).U16(0)
        .U16(width).U16(height).U8(depth).U8(0)
        .Raw(pixels)
        .bytes;
}

// A record as an earlier successful load left it, to see what a refusal changes.
Texture Loaded()
{
    Texture texture;
    texture.pixels = {9, 8, 7};
    texture.bitsPerPixel = 24;
    texture.width = 1;
    texture.height = 1;
    texture.glName = 5;
    return texture;
}

void ExpectRecord(const Texture &texture, std::vector<std::uint8_t> pixels, std::uint32_t bits,
                  std::uint32_t width, std::uint32_t height)
{
    EXPECT_EQ(texture.pixels, pixels);
    EXPECT_EQ(texture.bitsPerPixel, bits);
    EXPECT_EQ(texture.width, width);
    EXPECT_EQ(texture.height, height);
    EXPECT_EQ(texture.glName, 5u) << "the reader never touches the GL name";
}

bool Read(Texture &texture, const std::vector<std::uint8_t> &bytes)
{
    return ReadTga(texture, bytes.data(), bytes.size());
}
}  // namespace

TEST(ReadTga, Takes24BitPixelsAsRgbInFileRowOrderIgnoringTrailingBytes)
{
    // 2 x 2, B,G,R per pixel; rows stay in file order.
    auto bytes = Tga(2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    bytes.push_back(0xEE);  // a footer after the pixels
    Texture texture = Loaded();
    ASSERT_TRUE(Read(texture, bytes));
    ExpectRecord(texture, {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}, 24, 2, 2);
}

TEST(ReadTga, Takes32BitPixelsAsRgbaWithTheAlphaAsStored)
{
    Texture texture = Loaded();
    ASSERT_TRUE(Read(texture, Tga(2, 1, 32, {10, 20, 30, 0, 40, 50, 60, 200})));
    ExpectRecord(texture, {30, 20, 10, 0, 60, 50, 40, 200}, 32, 2, 1);
}

TEST(ReadTga, TakesSizesThatAreNoPowerOfTwoAndBothByteOrdersOfTheSize)
{
    // 3 x 258: the height's high byte counts 256.
    Texture texture = Loaded();
    ASSERT_TRUE(Read(texture, Tga(3, 258, 24, std::vector<std::uint8_t>(3 * 258 * 3, 7))));
    EXPECT_EQ(texture.width, 3u);
    EXPECT_EQ(texture.height, 258u);
    EXPECT_EQ(texture.pixels.size(), 3u * 258 * 3);
}

// Every refusal: the reason a player reads on standard error, by what the
// file holds, and what the record holds after it. A file that fails the
// 12-byte block leaves the record alone; the size goes into the record
// before it is judged, the depth once it is taken, and pixels that cannot be
// read leave no pixel block.
TEST(ReadTga, EachRefusalSaysWhyAndLeavesTheRecordAsDesigned)
{
    const std::vector<std::uint8_t> pixel = {1, 2, 3};
    const auto whole = Tga(1, 1, 24, pixel);
    auto patched = [&](std::size_t offset, std::uint8_t value) {
        auto bytes = whole;
        bytes[offset] = value;
        return bytes;
    };
    const char *const rle = "run-length compressed TGA images are not read; save it without RLE compression";
    const char *const uncompressed = "save it as an uncompressed 24- or 32-bit TGA";
    const std::string notTga = std::string("not a TGA image; ") + uncompressed;
    const std::string idMapOrOrigin = "TGA images with an image ID, a colour map or an origin are not read; save it "
                                      "as an uncompressed 24- or 32-bit TGA with the origin at 0, 0";
    const std::string endsInHeader = "the file ends inside its header; save it again as an uncompressed TGA";
    const std::string depth = std::string("TGA images of other than 24 or 32 bits a pixel are not read; ") + uncompressed;
    const std::string noPicture = "the header declares no picture; save it again as an uncompressed TGA";
    const std::string fewer = "the file holds fewer pixels than its header declares; save it again";
    const std::string tooLarge = "TGA images of more than 4096 x 4096 pixels are not read; scale it down";

    // What the record holds after the refusal; Loaded() holds 1 x 1 x 24 {9, 8, 7}.
    struct After {
        std::vector<std::uint8_t> pixels = {9, 8, 7};
        std::uint32_t bits = 24;
        std::uint32_t width = 1;
        std::uint32_t height = 1;
    };
    const After untouched;
    const auto sized = [](std::uint32_t width, std::uint32_t height) { return After{{9, 8, 7}, 24, width, height}; };
    const auto dropped = [](std::uint32_t width, std::uint32_t height, std::uint32_t bits) {
        return After{{}, bits, width, height};
    };
    struct Case {
        std::string what;
        std::vector<std::uint8_t> bytes;
        std::string reason;
        After after;
    };
    const std::vector<std::uint8_t> some(200, 1);
    const Case cases[] = {
        // The 12-byte block.
        {"run-length true colour", Tga(1, 1, 24, pixel, 10), rle, untouched},
        {"run-length grey", Tga(1, 1, 8, {1}, 11), rle, untouched},
        {"grey", Tga(1, 1, 8, {1}, 3), std::string("grey TGA images are not read; ") + uncompressed, untouched},
        {"colour-mapped 24 bits", Tga(1, 1, 24, pixel, 1),
         std::string("colour-mapped TGA images are not read; ") + uncompressed, untouched},
        {"colour-mapped 8 bits", Tga(1, 1, 8, {1}, 1),
         std::string("colour-mapped TGA images are not read; ") + uncompressed, untouched},
        {"empty", {}, notTga, untouched},
        {"a text file", {'h', 'e', 'l', 'l', 'o'}, notTga, untouched},
        {"eleven bytes", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 11), endsInHeader, untouched},
        {"image ID of 4 bytes", patched(0, 4), idMapOrOrigin, untouched},
        {"colour map present", patched(1, 1), idMapOrOrigin, untouched},
        {"colour-map length set", patched(5, 16), idMapOrOrigin, untouched},
        {"X origin 1", patched(8, 1), idMapOrOrigin, untouched},
        {"Y origin 256", patched(11, 1), idMapOrOrigin, untouched},
        // The 6-byte block.
        {"header block without the size fields", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 17),
         endsInHeader, untouched},
        {"0 x 4 x 24", Tga(0, 4, 24, some), noPicture, sized(0, 4)},
        {"4 x 0 x 32", Tga(4, 0, 32, some), noPicture, sized(4, 0)},
        {"width 0 over one pixel", Tga(0, 1, 24, pixel), noPicture, sized(0, 1)},
        {"2 x 3 x 16", Tga(2, 3, 16, some), depth, sized(2, 3)},
        {"16 bits over one pixel", Tga(1, 1, 16, {1, 2}), depth, untouched},
        {"2 x 3 x 8", Tga(2, 3, 8, some), depth, sized(2, 3)},
        {"5 x 6 x 0", Tga(5, 6, 0, some), depth, sized(5, 6)},
        // The pixels. The large ones declare up to 16 GiB over a few bytes:
        // the reader must see the shortfall before it allocates anything. The
        // 32-bit ones of 32768 x 32768 and 43691 x 32768 x 24 declare exactly
        // 4 GiB and 4 GiB + 32 KiB, which a 32-bit size_t would wrap to 0 and
        // to the bytes that are there.
        {"2 x 2 x 32 over 11 bytes", Tga(2, 2, 32, std::vector<std::uint8_t>(11, 1)), fewer, dropped(2, 2, 32)},
        {"1 x 1 x 24 over none", Tga(1, 1, 24, {}), fewer, dropped(1, 1, 24)},
        {"2 x 2 x 24 over one pixel", Tga(2, 2, 24, pixel), fewer, dropped(2, 2, 24)},
        {"65535 x 65535 x 32 over 7 bytes", Tga(65535, 65535, 32, std::vector<std::uint8_t>(7, 1)), tooLarge,
         dropped(65535, 65535, 32)},
        {"32768 x 32768 x 32 over 7 bytes", Tga(32768, 32768, 32, std::vector<std::uint8_t>(7, 1)), tooLarge,
         dropped(32768, 32768, 32)},
        {"43691 x 32768 x 24 over 32 KiB", Tga(43691, 32768, 24, std::vector<std::uint8_t>(32768, 1)), tooLarge,
         dropped(43691, 32768, 24)},
        {"8192 x 8192 x 32 over one pixel", Tga(8192, 8192, 32, pixel), tooLarge, dropped(8192, 8192, 32)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Texture texture = Loaded();
        const char *why = nullptr;
        EXPECT_FALSE(ReadTga(texture, c.bytes.data(), c.bytes.size(), &why));
        ASSERT_NE(why, nullptr);
        EXPECT_EQ(why, c.reason);
        ExpectRecord(texture, c.after.pixels, c.after.bits, c.after.width, c.after.height);
        Texture unasked = Loaded();
        EXPECT_FALSE(Read(unasked, c.bytes)) << "refused without being asked why";
    }
}

TEST(ReadTga, AReloadReplacesThePreviousPixelBlock)
{
    Texture texture;
    texture.glName = 5;
    ASSERT_TRUE(Read(texture, Tga(2, 2, 32, std::vector<std::uint8_t>(16, 1))));
    ASSERT_TRUE(Read(texture, Tga(1, 1, 24, {1, 2, 3})));
    ExpectRecord(texture, {3, 2, 1}, 24, 1, 1);
}

TEST(ReadTgaFile, ReadsAFileAndLeavesTheRecordAloneWhenThereIsNone)
{
    TempDir dir;
    const std::string path = dir.Write("tiny.tga", Tga(1, 1, 24, {1, 2, 3}));
    Texture texture = Loaded();
    EXPECT_FALSE(ReadTgaFile(texture, (dir.Path() + "/missing.tga").c_str()));
    EXPECT_FALSE(ReadTgaFile(texture, dir.Path().c_str()));  // a directory reads as nothing
    ExpectRecord(texture, {9, 8, 7}, 24, 1, 1);

    texture.pixels.clear();
    ASSERT_TRUE(ReadTgaFile(texture, path.c_str()));
    ExpectRecord(texture, {3, 2, 1}, 24, 1, 1);
}
