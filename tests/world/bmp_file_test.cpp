// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/bmp_file.h"

#include "tests/world/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

TEST(BmpHeaders, DescribeABottomUpUncompressed24BitImage)
{
    struct Case {
        int width, height;
        std::uint32_t rowBytes, fileSize;
    };
    // A row is width x 3 bytes rounded up to a multiple of 4: 1001 x 3 = 3003 becomes 3004, while
    // 640 x 3 = 1920 needs no padding. The file adds 54 bytes of headers: 1920 x 480 + 54 =
    // 921654.
    const Case cases[] = {
        {640, 480, 1920, 921654},
        {1680, 1050, 5040, 5292054},
        {1001, 3, 3004, 54 + 3004 * 3},  // one padding byte per row
        {1002, 2, 3008, 54 + 3008 * 2},  // two
        {1003, 1, 3012, 54 + 3012},      // three
        {1, 1, 4, 58},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BmpRowBytes(c.width), c.rowBytes);
        const auto headers = BmpHeaders(c.width, c.height);
        const BmpFields f = ParseBmpFields({headers.begin(), headers.end()});
        EXPECT_EQ(f.type, "BM");
        EXPECT_EQ(f.fileSize, c.fileSize);
        EXPECT_EQ(f.reserved, 0u);
        EXPECT_EQ(f.dataOffset, 54u);
        EXPECT_EQ(f.infoSize, 40u);
        EXPECT_EQ(f.width, c.width);
        // In a BMP a positive height means the bottom row is stored first; a negative one would
        // turn the image over.
        EXPECT_EQ(f.height, c.height);
        EXPECT_EQ(f.planes, 1);
        EXPECT_EQ(f.bitsPerPixel, 24);
        EXPECT_EQ(f.compression, 0u);
        // The image size counts the row padding but not the headers.
        EXPECT_EQ(f.imageSize, c.fileSize - 54);
        EXPECT_EQ(f.xPerMetre, 2952);
        EXPECT_EQ(f.yPerMetre, 2952);
        EXPECT_EQ(f.coloursUsed, 0u);
        EXPECT_EQ(f.coloursImportant, 0u);
    }
}

TEST(BmpRowsOf, StoresEveryPixelBlueGreenRedWithZeroPaddingAndNothingOfAnEmptyPicture)
{
    // Two rows of three pixels: 9 bytes each, padded to 12; alpha is dropped.
    Picture picture{3, 2, {1, 2, 3, 0xAA, 4, 5, 6, 0xAA, 7, 8, 9, 0xAA, 10, 11, 12, 0xAA, 13, 14, 15, 0xAA, 16, 17, 18, 0xAA}};
    // Red and blue change places within each pixel, but the rows keep their order: the picture's
    // first row is also the first stored.
    const std::vector<std::uint8_t> expected = {3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0,
                                                12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0};
    EXPECT_EQ(BmpRowsOf(picture), expected);
    // The sides still say 3 x 2, so the function has to go by the buffer and not by width and
    // height, or it would read pixels that are not there.
    picture.rgba.clear();  // no memory was had for it
    EXPECT_TRUE(BmpRowsOf(picture).empty());
}

TEST(WriteBmpFile, WritesHeadersThenRowsAndReplacesAnEarlierFile)
{
    const std::string path = "bmp_file_test.bmp";
    // 5 pixels make 15 bytes, padded to 16, times 4 rows: 64 bytes. The second image has 2 rows of
    // 8, so writing over the first file without truncating it would leave 118 bytes, not 70.
    const std::vector<std::uint8_t> first(BmpImageSize(5, 4), 0x11);
    ASSERT_EQ(WriteBmpFile(path.c_str(), 5, 4, first.data()), "");
    std::vector<std::uint8_t> second(BmpImageSize(2, 2), 0);
    // A marker in the first pixel byte, looked for below at offset 54, right after the headers.
    second[0] = 0x42;
    ASSERT_EQ(WriteBmpFile(path.c_str(), 2, 2, second.data()), "");

    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    ASSERT_EQ(bytes.size(), 54u + 16u);  // the larger first file is gone
    EXPECT_EQ(ParseBmpFields(bytes).width, 2);
    EXPECT_EQ(bytes[54], 0x42);
    std::remove(path.c_str());
}

TEST(WriteBmpFile, SaysWhyAFileCannotBeWritten)
{
    // One pixel is 3 bytes and one of padding.
    const std::uint8_t rows[4] = {};
    EXPECT_EQ(WriteBmpFile("no_such_directory/ScreenShot.bmp", 1, 1, rows),
              "cannot be written: No such file or directory");
    EXPECT_TRUE(ReadWholeFile("no_such_directory/ScreenShot.bmp").empty());
}
