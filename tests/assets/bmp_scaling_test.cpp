// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_scaling.h"

#include <gtest/gtest.h>

// The halfway size goes up: 3 lies midway between 2 and 4 and gives 4, 6 gives 8 and 12 gives 16.
// Below halfway the size goes down, so 5 gives 4, and 95 gives 64 because the middle of 64 and 128
// is 96.
TEST(NearestPowerOfTwo, PicksTheSizeTheMipmapBuilderWould)
{
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 4}, {6, 8}, {7, 8},
                                         {12, 16}, {100, 128}, {95, 64}, {256, 256}, {300, 256}};
    for (const auto &[size, power] : cases)
        EXPECT_EQ(NearestPowerOfTwo(size), power) << size;
}

namespace {
// Nothing checks the length of pixels; callers here pass width * height * 3 bytes with no row
// padding.
BmpImage Image(int width, int height, std::vector<std::uint8_t> pixels)
{
    BmpImage image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    return image;
}

// Every row one colour: row r is (r * 60, 255 - r * 60, 7).
BmpImage Striped(int width, int height)
{
    // Heights must stay at 5 or less: row 4 gives 240, but row 5 would give 300 and wrap round in
    // a byte.
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(row * 60), static_cast<std::uint8_t>(255 - row * 60), 7});
    return Image(width, height, pixels);
}
}  // namespace

TEST(ScaleToPowersOfTwo, ScalingOnlyTheWidthKeepsEveryRow)
{
    // The case the GLU scaler gets wrong: it blacks out the last rows.
    const std::pair<int, int> sizes[] = {{3, 2}, {3, 4}, {5, 2}, {3, 1}, {12, 4}};
    // The heights are already powers of two, so only the width changes: 3 grows to 4, 12 grows to
    // 16 and 5 shrinks to 4.
    for (const auto &[width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const BmpImage scaled = ScaleToPowersOfTwo(Striped(width, height)).value();
        const int newWidth = NearestPowerOfTwo(width);
        ASSERT_EQ(scaled.width, newWidth);
        ASSERT_EQ(scaled.height, height);
        // Averaging along a row of one colour leaves that colour, so the result must equal the
        // same stripes drawn at the new width.
        EXPECT_EQ(scaled.pixels, Striped(newWidth, height).pixels);
    }
}

TEST(ScaleToPowersOfTwo, AveragesTheAreaEachPixelCovers)
{
    // Rows of one red each. 3 rows to 4: each target row covers 0.75 of a
    // source row; row 1 covers 0.75-1.5: (0.25 * 0 + 0.5 * 90) / 0.75 = 60.
    // 5 rows to 4: each covers 1.25, and neighbours share a source row; row 1
    // covers 1.25-2.5: (0.75 * 50 + 0.5 * 100) / 1.25 = 70.
    struct Case {
        std::vector<int> reds;
        std::vector<int> expected;
    };
    // The outer rows follow the same rule. With 5 rows, target row 0 covers 0-1.25: (1 * 0 + 0.25
    // * 50) / 1.25 = 10.
    const Case cases[] = {
        {{0, 90, 180}, {0, 60, 120, 180}},
        {{0, 50, 100, 150, 200}, {10, 70, 130, 190}},
    };
    for (const Case &c : cases) {
        // The picture is square, so both sides scale to 4, but its columns are alike and only the
        // vertical averaging shows.
        const int size = static_cast<int>(c.reds.size());
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> pixels;
        for (const int red : c.reds)
            for (int column = 0; column < size; ++column)
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(red), 40, 200});
        const BmpImage scaled = ScaleToPowersOfTwo(Image(size, size, pixels)).value();
        ASSERT_EQ(scaled.width, 4);
        ASSERT_EQ(scaled.height, 4);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                // Three bytes a pixel, rows unpadded: row 2, column 1 starts at (2 * 4 + 1) * 3 =
                // 27.
                const std::size_t at = static_cast<std::size_t>((row * 4 + column) * 3);
                EXPECT_EQ(scaled.pixels[at], c.expected[static_cast<std::size_t>(row)]) << row << ", " << column;
                // Green and blue are the same everywhere, so averaging must return them exactly; a
                // channel mixed with red would show here.
                EXPECT_EQ(scaled.pixels[at + 1], 40);
                EXPECT_EQ(scaled.pixels[at + 2], 200);
            }
    }
}
