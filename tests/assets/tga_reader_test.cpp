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

TEST(ReadTga, ImagesThatFailTheHeaderBlockLeaveTheRecordAlone)
{
    const std::vector<std::uint8_t> pixel = {1, 2, 3};
    const auto whole = Tga(1, 1, 24, pixel);
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"run-length encoded (type 10)", Tga(1, 1, 24, pixel, 10)},
        {"colour-mapped (type 1)", Tga(1, 1, 24, pixel, 1)},
        {"empty", {}},
        {"eleven bytes", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 11)},
        {"header block without the size fields", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 17)},
    };
    auto patched = [&](std::size_t offset, std::uint8_t value) {
        auto bytes = whole;
        bytes[offset] = value;
        return bytes;
    };
    cases.push_back({"image ID of 4 bytes", patched(0, 4)});
    cases.push_back({"colour map present", patched(1, 1)});
    cases.push_back({"colour-map length set", patched(5, 16)});
    cases.push_back({"X origin 1", patched(8, 1)});
    cases.push_back({"Y origin 256", patched(11, 1)});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Texture texture = Loaded();
        EXPECT_FALSE(Read(texture, c.bytes));
        ExpectRecord(texture, {9, 8, 7}, 24, 1, 1);
    }
}

TEST(ReadTga, ASizeOrDepthItRefusesIsStillStoredInTheRecord)
{
    struct Case {
        unsigned width, height, depth;
    };
    const Case cases[] = {{0, 4, 24}, {4, 0, 32}, {2, 3, 16}, {2, 3, 8}, {5, 6, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.depth);
        Texture texture = Loaded();
        EXPECT_FALSE(Read(texture, Tga(c.width, c.height, c.depth, std::vector<std::uint8_t>(200, 1))));
        ExpectRecord(texture, {9, 8, 7}, 24, c.width, c.height);
    }
}

TEST(ReadTga, CutShortPixelsLeaveNoPixelBlock)
{
    struct Case {
        unsigned width, height, depth;
        std::size_t pixelBytes;
    };
    // The large ones declare up to 16 GiB over a few bytes: the reader must
    // see the shortfall before it allocates anything. The last two declare
    // exactly 4 GiB and 4 GiB + 32 KiB, which a 32-bit size_t would wrap to
    // 0 and to the bytes that are there.
    const Case cases[] = {{2, 2, 32, 11}, {1, 1, 24, 0}, {65535, 65535, 32, 7},
                          {32768, 32768, 32, 7}, {43691, 32768, 24, 32768}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.depth << " with "
                                        << c.pixelBytes << " bytes");
        Texture texture = Loaded();
        EXPECT_FALSE(Read(texture, Tga(c.width, c.height, c.depth, std::vector<std::uint8_t>(c.pixelBytes, 1))));
        ExpectRecord(texture, {}, c.depth, c.width, c.height);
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

// The reason a player reads on standard error, by what the file holds.
TEST(ReadTga, EachRefusalSaysWhyAndWhatToDo)
{
    const std::vector<std::uint8_t> pixel = {1, 2, 3};
    auto withId = Tga(1, 1, 24, pixel);
    withId[0] = 4;
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        const char *reason;
    };
    const Case cases[] = {
        {"run-length true colour", Tga(1, 1, 24, pixel, 10),
         "run-length compressed TGA images are not read; save it without RLE compression"},
        {"run-length grey", Tga(1, 1, 8, {1}, 11),
         "run-length compressed TGA images are not read; save it without RLE compression"},
        {"grey", Tga(1, 1, 8, {1}, 3), "grey TGA images are not read; save it as an uncompressed 24- or 32-bit TGA"},
        {"colour-mapped", Tga(1, 1, 8, {1}, 1),
         "colour-mapped TGA images are not read; save it as an uncompressed 24- or 32-bit TGA"},
        {"image ID", withId,
         "TGA images with an image ID, a colour map or an origin are not read; save it as an uncompressed 24- or "
         "32-bit TGA with the origin at 0, 0"},
        {"a text file", {'h', 'e', 'l', 'l', 'o'}, "not a TGA image; save it as an uncompressed 24- or 32-bit TGA"},
        {"16 bits", Tga(1, 1, 16, {1, 2}),
         "TGA images of other than 24 or 32 bits a pixel are not read; save it as an uncompressed 24- or 32-bit TGA"},
        {"width 0", Tga(0, 1, 24, pixel), "the header declares no picture; save it again as an uncompressed TGA"},
        {"cut short", Tga(2, 2, 24, pixel), "the file holds fewer pixels than its header declares; save it again"},
        {"8192 x 8192", Tga(8192, 8192, 32, pixel), "TGA images of more than 4096 x 4096 pixels are not read; scale it down"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Texture texture;
        const char *why = nullptr;
        EXPECT_FALSE(ReadTga(texture, c.bytes.data(), c.bytes.size(), &why));
        ASSERT_NE(why, nullptr);
        EXPECT_STREQ(why, c.reason);
    }
}
