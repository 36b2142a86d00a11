// SPDX-License-Identifier: GPL-2.0-or-later
// Checks the generated font sheet against the game's glyph layout: 16 x 16
// cells, glyph g in column g % 16 and row g / 16 counted from the top of the
// picture (t = 1, the file's last row), set 0 holding code c as glyph c - 32
// and set 1 as glyph c - 32 + 128.

#include "tests/tools/generated_files.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/tga_reader.h"

namespace {

constexpr int kCell = 16;

class GeneratedFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        Texture font;
        ASSERT_TRUE(ReadTgaFile(font, GeneratedPath("art/font.tga").c_str()));
        ASSERT_EQ(font.width, 16u * kCell);
        ASSERT_EQ(font.height, 16u * kCell);
        ASSERT_EQ(font.bitsPerPixel, 32u);
        sheet = TexelsOf(font);
    }

    // Coverage at (x, y) of a glyph's cell, y counted down from the cell's top.
    int Alpha(int glyph, int x, int y) const
    {
        const int pictureY = (glyph / 16) * kCell + y;
        return sheet.At((glyph % 16) * kCell + x, sheet.height - 1 - pictureY)[3];
    }

    static int Glyph(char code, int set) { return code - 32 + 128 * set; }

    struct Ink {
        int total = 0;
        int top = kCell;  // first row with ink, from the cell's top
        int bottom = -1;  // last row with ink
        int left = kCell;
        int right = -1;
        double meanRow = 0.0;
    };

    Ink InkOf(int glyph) const
    {
        Ink ink;
        double weightedRows = 0.0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const int a = Alpha(glyph, x, y);
                if (a < 64)
                    continue;
                ink.total += a;
                weightedRows += static_cast<double>(a) * y;
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        ink.meanRow = ink.total > 0 ? weightedRows / ink.total : -1.0;
        return ink;
    }

    Texels sheet;
};

TEST_F(GeneratedFont, EveryPrintableCodeHasAGlyphInBothSetsAndSpaceIsBlank)
{
    for (int set = 0; set < 2; ++set) {
        for (char code = 33; code <= 126; ++code)
            EXPECT_GT(InkOf(Glyph(code, set)).total, 0) << "set " << set << " code " << static_cast<int>(code);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                EXPECT_EQ(Alpha(Glyph(' ', set), x, y), 0);
    }
}

// The text quad samples a cell from its bottom edge to just below its top
// edge, so the top row of every cell stays clear; glyphs are white so the
// current colour tints them.
TEST_F(GeneratedFont, TheTopRowOfEveryCellIsClearAndGlyphsAreWhite)
{
    for (int glyph = 0; glyph < 256; ++glyph) {
        for (int x = 0; x < kCell; ++x)
            EXPECT_EQ(Alpha(glyph, x, 0), 0) << "glyph " << glyph;
    }
    for (const Rgba& p : sheet.pixels)
        ASSERT_EQ(p[0] + p[1] + p[2], 3 * 255);
}

// Drawn at double height, glyphs must use most of their cell to read well:
// capitals and digits stand tall, brackets span nearly the whole cell, and
// glyphs sit centred on the 14-pixel pen step.
TEST_F(GeneratedFont, GlyphsFillTheirCellsAndSitCentred)
{
    struct Case {
        char code;
        int minRows;
    };
    constexpr Case kCases[] = {{'H', 9}, {'M', 9}, {'0', 9}, {'S', 9}, {'|', 13}, {'(', 12}, {'g', 8}};
    for (int set = 0; set < 2; ++set) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string("set ") + std::to_string(set) + " code " + c.code);
            const Ink ink = InkOf(Glyph(c.code, set));
            EXPECT_GE(ink.bottom - ink.top + 1, c.minRows);
        }
        for (char code : {'H', 'O', 'M', 'W', 'X'}) {
            const Ink ink = InkOf(Glyph(code, set));
            EXPECT_LE(std::abs(ink.left - (kCell - 1 - ink.right)), 2) << code;
            EXPECT_GE(ink.right - ink.left + 1, 9) << code << " is too narrow for a 14-pixel pen";
        }
    }
}

// Checks that the sheet is not upside down: a low line sits below a caret,
// a full stop below an apostrophe, in the picture as the game maps it; and
// the file's descriptor agrees that it is stored bottom row first.
TEST_F(GeneratedFont, GlyphsAreUprightInTheirCells)
{
    EXPECT_FALSE(TgaStoredTopRowFirst(WholeFile(GeneratedPath("art/font.tga"))));
    for (int set = 0; set < 2; ++set) {
        EXPECT_GT(InkOf(Glyph('_', set)).meanRow, InkOf(Glyph('^', set)).meanRow + 6.0);
        EXPECT_GT(InkOf(Glyph('.', set)).meanRow, InkOf(Glyph('\'', set)).meanRow + 5.0);
        EXPECT_GT(InkOf(Glyph('p', set)).bottom, InkOf(Glyph('b', set)).bottom);
    }
}

TEST_F(GeneratedFont, SetOneIsTheBoldFace)
{
    for (char code : {'M', 'e', '0', 'S'})
        EXPECT_GT(InkOf(Glyph(code, 1)).total, InkOf(Glyph(code, 0)).total * 11 / 10) << code;
}

}  // namespace
