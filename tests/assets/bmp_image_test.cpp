// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_image.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/assets/test_files.h"

namespace {
// The test picture, 3 x 2, top row first as a viewer shows it.
struct Rgb {
    std::uint8_t r, g, b;
};
// The six colours must stay distinct, because IndexOf turns a colour back into its place in this
// table. Pure red, green and blue in one row and three unequal channels in the last pixel make
// swapped channels, columns or rows change the loaded bytes.
const Rgb Picture[2][3] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
    {{255, 255, 255}, {0, 0, 0}, {10, 20, 30}},
};
// What LoadBmpImage must give for it: packed R,G,B, bottom row first.
const std::vector<std::uint8_t> Expected = {255, 255, 255, 0, 0, 0, 10, 20, 30, 255, 0, 0, 0, 255, 0, 0, 0, 255};

// Values of the compression field in a BMP info header, passed to BmpInfoHeader as its fourth
// argument.
constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_BITFIELDS = 3, BI_JPEG = 4;

// The picture's indices as runs of one pixel each, bottom row first.
const std::vector<std::uint8_t> Rle8 = {1, 3, 1, 4, 1, 5, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1};

// Rows bottom first, each padded to 4 bytes, one pixel written by `pixel`.
template <typename PixelWriter>
std::vector<std::uint8_t> Rows(bool topDown, PixelWriter pixel)
{
    ByteWriter w;
    for (int i = 0; i < 2; ++i) {
        // A bottom-up file starts with the last row: i = 0 gives row 1, then i = 1 gives row 0.
        const int row = topDown ? i : 1 - i;
        const std::size_t start = w.bytes.size();
        for (int column = 0; column < 3; ++column)
            pixel(w, Picture[row][column]);
        // Padding is counted from where this row began. Three 24-bit pixels take 9 bytes and get 3
        // zeros, three 8-bit indices take 3 and get 1, and three 32-bit pixels take 12 and get
        // none.
        while ((w.bytes.size() - start) % 4 != 0)
            w.U8(0);
    }
    return w.bytes;
}

std::vector<std::uint8_t> Bgr24(bool topDown = false)
{
    // BMP stores blue first, while Expected is packed red first, so the loader has to swap the
    // two.
    return Rows(topDown, [](ByteWriter &w, Rgb c) { w.U8(c.b).U8(c.g).U8(c.r); });
}

std::vector<std::uint8_t> Bgrx32()
{
    // The fourth byte lies outside all three colour masks of the test that uses these rows, so it
    // must not reach the loaded pixels.
    return Rows(false, [](ByteWriter &w, Rgb c) { w.U8(c.b).U8(c.g).U8(c.r).U8(0); });
}

// The six colours as palette entries 0-5, the rest of the 256 black; pixels
// are indices.
int IndexOf(Rgb c)
{
    // Entry i sits at row i / 3, column i % 3: i = 4 is Picture[1][1], black.
    for (int i = 0; i < 6; ++i)
        if (Picture[i / 3][i % 3].r == c.r && Picture[i / 3][i % 3].g == c.g && Picture[i / 3][i % 3].b == c.b)
            return i;
    // Not reached for the picture's own colours, the only ones Rows passes in; a foreign colour
    // would come out as entry 0, red.
    return 0;
}
// Info headers go with 4-byte entries, blue, green, red and a zero, 1024 bytes in all; core
// headers go with 3-byte entries, 768 bytes in all.
std::vector<std::uint8_t> Palette(int entryBytes)
{
    ByteWriter w;
    for (int i = 0; i < 256; ++i) {
        const Rgb c = i < 6 ? Picture[i / 3][i % 3] : Rgb{0, 0, 0};
        w.U8(c.b).U8(c.g).U8(c.r);
        if (entryBytes == 4)
            w.U8(0);
    }
    return w.bytes;
}
std::vector<std::uint8_t> Indexed8()
{
    // The padded rows come out as 3, 4, 5, 0 and then 0, 1, 2, 0, where each final 0 is padding
    // and not an index.
    return Rows(false, [](ByteWriter &w, Rgb c) { w.U8(static_cast<unsigned>(IndexOf(c))); });
}

// Lays the parts end to end with nothing between them, so the caller must give them in file order:
// header, then masks or palette, then pixels.
std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    ByteWriter w;
    for (const auto &part : parts)
        w.Raw(part);
    return w.bytes;
}

class LoadBmpImageTest : public testing::Test {
protected:
    BmpLoad Load(const std::vector<std::uint8_t> &bytes)
    {
        // The path pointer is needed only during the call, and the string behind it lasts until
        // this whole expression is done.
        return LoadBmpImage(dir.Write("image.bmp", bytes).c_str());
    }

    TempDir dir;
};
}  // namespace

// Ten encodings of one picture, so a single Expected serves them all and a difference points at
// the header, palette or row handling of the named case.
TEST_F(LoadBmpImageTest, TakesFileAndInfoOrCoreHeadersWithOrWithoutTheFileHeader)
{
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
    };
    const auto info24 = Join({BmpInfoHeader(3, 2, 24), Bgr24()});
    const auto core24 = Join({BmpCoreHeader(3, 2, 24), Bgr24()});
    const auto info8 = Join({BmpInfoHeader(3, 2, 8), Palette(4), Indexed8()});
    const auto core8 = Join({BmpCoreHeader(3, 2, 8), Palette(3), Indexed8()});
    // Red, green and blue masks for the bytes of Bgrx32 read as little-endian numbers: (10, 20,
    // 30) is stored as 30, 20, 10, 0, which reads as 0x000A141E, and the red mask picks out 0x0A,
    // which is 10.
    const auto masks = ByteWriter().U32(0x00FF0000).U32(0x0000FF00).U32(0x000000FF).bytes;
    const auto fields32 = Join({BmpInfoHeader(3, 2, 32, BI_BITFIELDS), masks, Bgrx32()});
    // The second argument of BmpWithFileHeader repeats the size of the header that follows, 40 or
    // 12, and the third is the palette's 256 * 4 = 1024 bytes. The height of -2 marks rows stored
    // top first, and the loader must still give them bottom first with a height of 2.
    const Case cases[] = {
        {"file header + info header, 24 bits", BmpWithFileHeader(info24, 40)},
        {"file header + core header, 24 bits", BmpWithFileHeader(core24, 12)},
        {"file header + info header, 8 bits with palette", BmpWithFileHeader(info8, 40, 1024)},
        {"file header + info header, 8 bits run-length encoded", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 8, BI_RLE8), Palette(4), Rle8}), 40, 1024)},
        {"file header + info header, top row first", BmpWithFileHeader(Join({BmpInfoHeader(3, -2, 24), Bgr24(true)}), 40)},
        {"info header alone, 24 bits", info24},
        {"core header alone, 24 bits", core24},
        {"info header alone, 8 bits with palette", info8},
        {"core header alone, 8 bits with palette", core8},
        {"info header alone, 32 bits with colour masks", fields32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BmpLoad load = Load(c.bytes);
        EXPECT_EQ(load.boxText, "");
        EXPECT_EQ(load.reason, nullptr);
        const auto &image = load.image;
        // Stops the test here, since the checks below read through the optional.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(image->pixels, Expected);
    }
}

// Each refusal is told twice: boxText is one of two general texts, while reason says what is wrong
// and what to do about it, so cases with the same box text are still told apart.
TEST_F(LoadBmpImageTest, RefusesWithTheMessageBoxTextOfEachFailure)
{
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        const char *text;
        const char *reason;  // the player's line on standard error, after the name
    };
    const auto pixels = Bgr24();
    auto cutShort = BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24), pixels}), 40);
    // The two padded rows take 24 bytes; 19 are left, so the last row stored is incomplete.
    cutShort.resize(cutShort.size() - 5);
    // Several cases are wrong in two ways and fix which reason is given. 30000 x 30000 over six
    // rows also lacks most of its pixels, yet the size is what gets reported. 4097 x 4096 is
    // 16781312 pixels, just 4096 over the limit of 16777216.
    const Case cases[] = {
        {"124-byte header", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24, BI_RGB, 124), pixels}), 124), "Unknown DIB file format.",
         "bitmaps with a colour-space header are not read; save as BMP3"},
        {"124-byte header alone", Join({BmpInfoHeader(3, 2, 24, BI_RGB, 124), pixels}), "Unknown DIB file format.",
         "bitmaps with a colour-space header are not read; save as BMP3"},
        {"108-byte header", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24, BI_RGB, 108), pixels}), 108), "Unknown DIB file format.",
         "bitmaps with a colour-space header are not read; save as BMP3"},
        {"64-byte header", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24, BI_RGB, 64), pixels}), 64), "Unknown DIB file format.",
         "bitmaps with a header of this kind are not read; save as BMP3"},
        {"a text file", ByteWriter().Text("hello").bytes, "Unknown DIB file format.",
         "not a bitmap; save it as BMP3 with 24-bit or 8-bit colour"},
        {"an empty file", {}, "Unknown DIB file format.",
         "not a bitmap; save it as BMP3 with 24-bit or 8-bit colour"},
        {"pixels cut short", cutShort, "Image file conversion error.",
         "the file holds less than its header declares; save it again as BMP3"},
        {"30000 x 30000 over six rows", BmpWithFileHeader(Join({BmpInfoHeader(30000, 30000, 24), pixels}), 40), "Image file conversion error.",
         "bitmaps of more than 4096 x 4096 pixels are not read; scale it down"},
        {"run-length encoded 4097 x 4096, at 255 pixels a byte", Rle8File(4097, 4096), "Image file conversion error.",
         "bitmaps of more than 4096 x 4096 pixels are not read; scale it down"},
        {"run-length encoded 30000 x 30000 in 18 bytes", BmpWithFileHeader(Join({BmpInfoHeader(30000, 30000, 8, BI_RLE8), Palette(4), Rle8}), 40, 1024), "Image file conversion error.",
         "bitmaps of more than 4096 x 4096 pixels are not read; scale it down"},
        {"JPEG inside", BmpWithFileHeader(Join({BmpInfoHeader(3, 2, 24, BI_JPEG), pixels}), 40), "Image file conversion error.",
         "bitmaps holding JPEG or PNG data are not read; save as BMP3"},
        {"width 0", BmpWithFileHeader(Join({BmpInfoHeader(0, 2, 24), pixels}), 40), "Image file conversion error.",
         "the header declares no picture; save it again as BMP3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BmpLoad load = Load(c.bytes);
        EXPECT_FALSE(load.image.has_value());
        EXPECT_EQ(load.boxText, c.text);
        ASSERT_NE(load.reason, nullptr);
        EXPECT_STREQ(load.reason, c.reason);
    }
}

// A missing file and a null path are no error to report: there is no image, but boxText stays
// empty and reason null, unlike the refusals above.
TEST_F(LoadBmpImageTest, AMissingFileGivesNoneWithoutAMessage)
{
    // Both loads are finished before the first check, because the braced list is built whole
    // before the loop starts.
    for (const BmpLoad &load : {LoadBmpImage((dir.Path() + "/missing.bmp").c_str()), LoadBmpImage(nullptr)}) {
        EXPECT_FALSE(load.image.has_value());
        EXPECT_EQ(load.boxText, "");
        EXPECT_EQ(load.reason, nullptr);
    }
}

// Unlike a missing file, a path that opens and then fails to read must be reported, with the path
// in the box text and only the cause in reason.
TEST_F(LoadBmpImageTest, APathThatOpensButCannotBeReadNamesItInTheMessage)
{
    // A directory opens for reading on this platform but yields no bytes.
    const BmpLoad load = LoadBmpImage(dir.Path().c_str());
    EXPECT_FALSE(load.image.has_value());
    EXPECT_EQ(load.boxText, "Failed to open DIB file " + dir.Path() + ".\n");
    EXPECT_STREQ(load.reason, "the file cannot be read");
}
