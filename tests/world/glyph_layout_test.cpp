// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Cell corners of a few glyphs: column g % 16, row g / 16 counted from the
// image top (t = 1). The lower edge is the cell's own, the upper edge 0.001
// below the cell top.
TEST(GlyphQuad, TakesTheCellOfItsGlyph)
{
    struct Case {
        int glyph;
        float left, right, lower, upper;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0625f, 0.9375f, 0.999f},
        {15, 0.9375f, 1.0f, 0.9375f, 0.999f},
        {128, 0.0f, 0.0625f, 0.4375f, 0.499f},
        {139, 0.6875f, 0.75f, 0.4375f, 0.499f},
        {255, 0.9375f, 1.0f, 0.0f, 0.0615f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glyph);
        const auto quad = GlyphQuad(c.glyph);
        // Corners in drawing order: (0,16) (16,16) (16,0) (0,0).
        const int xs[] = {0, 16, 16, 0};
        const int ys[] = {16, 16, 0, 0};
        const float ss[] = {c.left, c.right, c.right, c.left};
        const float ts[] = {c.lower, c.lower, c.upper, c.upper};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(quad[k].x, xs[k]);
            EXPECT_EQ(quad[k].y, ys[k]);
            EXPECT_FLOAT_EQ(quad[k].s, ss[k]);
            EXPECT_NEAR(quad[k].t, ts[k], 1e-6f);
        }
    }
}

TEST(GlyphForCode, MapsCodesOfBothSets)
{
    struct Case {
        int code;
        int set;
        int glyph;
    };
    const Case cases[] = {
        {' ', 1, 128},  {'+', 1, 139}, {'S', 1, 179}, {159, 1, 255}, {160, 1, -1}, {255, 1, -1},
        {0, 1, 96},     {31, 1, 127},  {' ', 0, 0},   {'+', 0, 11},  {159, 0, 127}, {160, 0, 128},
        {255, 0, 223},  {31, 0, -1},   {0, 0, -1},    {'+', 5, 139}, {'+', -3, 11},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GlyphForCode(static_cast<unsigned char>(c.code), c.set), c.glyph)
            << "code " << c.code << " set " << c.set;
}

TEST(KeepDrawableCodes, DropsCodesWithoutAGlyphAndKeepsOrder)
{
    char text[] = "A\x05" "B\xC8" "C";
    EXPECT_EQ(KeepDrawableCodes(text, 5, 1), 4u);  // 0x05 has a glyph in set 1, 0xC8 has none
    EXPECT_EQ(std::string(text, 4), "A\x05" "BC");

    char again[] = "A\x05" "B\xC8" "C";
    EXPECT_EQ(KeepDrawableCodes(again, 5, 0), 4u);  // and the other way round in set 0
    EXPECT_EQ(std::string(again, 4), "AB\xC8" "C");
}
