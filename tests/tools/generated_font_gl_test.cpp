// SPDX-License-Identifier: GPL-2.0-or-later
// The generated font drawn through the game's own PrintText: the glyphs land
// in their 16 x 32 boxes on screen, upright and tall. The sheet goes through
// the game's texture loader, as the game itself loads it.

#include "assets/texture.h"
#include "display/display_modes.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/gl_pixels.h"
#include "world/font.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr int kLit = 60;  // brightness of a pixel that belongs to a glyph

// Lit pixels inside one rectangle of the screen.
struct InkBox {
    int count = 0;
    int top = kViewHeight;
    int bottom = -1;
    double meanY = 0.0;
};

InkBox InkIn(const ScreenPixels& screen, int left, int top, int width, int height)
{
    InkBox ink;
    double sumY = 0.0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (screen.At(x, y).r < kLit)
                continue;
            ++ink.count;
            sumY += y;
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    ink.meanY = ink.count > 0 ? sumY / ink.count : -1.0;
    return ink;
}

class GeneratedFontOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;  // 640 x 480, the size of the window
        ASSERT_TRUE(window.opened);
        Texture font;
        ASSERT_TRUE(LoadTgaTexture(font, (std::string(VANTREL_TEST_RUNTIME_DIR) + "/art/font.tga").c_str()));
        ASSERT_NE(font.glName, 0u);
        BuildGlyphLists(font.glName);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4d(1, 1, 1, 1);
    }
    void TearDown() override { DisplayMode = savedMode; }

    DisplayModeState savedMode;
    GlTestWindow window{kViewWidth, kViewHeight};
};

TEST_F(GeneratedFontOnScreen, TheScoreLineLandsInItsGlyphBoxes)
{
    const std::string text = "Score: 0";
    PrintText(0, 10, 1, "%s", text.c_str());
    const ScreenPixels screen(kViewWidth, kViewHeight);
    const int lineWidth = 16 + 14 * static_cast<int>(text.size() - 1);
    EXPECT_EQ(InkIn(screen, 0, 0, kViewWidth, 10).count, 0) << "nothing above the line";
    EXPECT_EQ(InkIn(screen, 0, 42, kViewWidth, kViewHeight - 42).count, 0) << "nothing below it";
    EXPECT_EQ(InkIn(screen, lineWidth, 0, kViewWidth - lineWidth, kViewHeight).count, 0) << "nothing after it";
    for (std::size_t k = 0; k < text.size(); ++k) {
        SCOPED_TRACE(std::string("character ") + text[k]);
        const int left = 14 * static_cast<int>(k);
        // The two pixels each side are shared with the neighbours.
        const InkBox ink = InkIn(screen, left + 2, 10, 12, 32);
        if (text[k] == ' ') {
            EXPECT_EQ(ink.count, 0);
            continue;
        }
        EXPECT_GT(ink.count, 0);
        EXPECT_GE(ink.top, 12) << "the cell's clear top row shows as a clear top on screen";
    }
    EXPECT_GE(InkIn(screen, 2, 10, 12, 32).bottom - InkIn(screen, 2, 10, 12, 32).top + 1, 18) << "'S' stands tall";
}

TEST_F(GeneratedFontOnScreen, GlyphsStandUpright)
{
    PrintText(100, 100, 1, "_^pb");
    const ScreenPixels screen(kViewWidth, kViewHeight);
    const InkBox low = InkIn(screen, 102, 100, 12, 32);
    const InkBox caret = InkIn(screen, 116, 100, 12, 32);
    const InkBox p = InkIn(screen, 130, 100, 12, 32);
    const InkBox b = InkIn(screen, 144, 100, 12, 32);
    EXPECT_GT(low.meanY, 116.0) << "the low line sits in the lower half of its box";
    EXPECT_LT(caret.meanY, 116.0) << "the caret sits in the upper half";
    EXPECT_GT(p.bottom, b.bottom) << "p's descender reaches below b";
    EXPECT_LT(b.top, p.top) << "b's ascender reaches above p";
}

}  // namespace
