// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/hud_layout.h"

#include "world/text_fit.h"
#include "world/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

bool operator==(TextSpot a, TextSpot b)
{
    return a.x == b.x && a.y == b.y;
}

void ExpectSpot(TextSpot spot, TextSpot expected, const char *what)
{
    EXPECT_EQ(spot.x, expected.x) << what;
    EXPECT_EQ(spot.y, expected.y) << what;
}

// A line of text is GlyphQuadSize wide per glyph and twice that tall.
bool OnScreen(TextSpot spot, int glyphs, Resolution view)
{
    return spot.x >= 0 && spot.y >= 0 && spot.x + GlyphAdvance * glyphs <= view.width &&
           spot.y + 2 * GlyphQuadSize <= view.height;
}

TEST(HudLayout, TheTablesRowsKeepTheDesignedPlacesEvenWhereTheyFallOffScreen)
{
    for (const Resolution row : ResolutionTable) {
        const HudLayout hud = HudLayoutFor(false, row);
        ExpectSpot(hud.newGameHint, {320, 730}, "new game");
        ExpectSpot(hud.lastSongHint, {0, 730}, "last song");
        ExpectSpot(hud.firstSongHint, {0, 700}, "first song");
        ExpectSpot(hud.crosshair, {501, 373}, "crosshair");
    }
}

TEST(HudLayout, AtTheDesktopsSizeTheCrosshairIsCentredAndTheHintsStayOnScreen)
{
    const Resolution desktops[] = {{1024, 768}, {1920, 1080}, {1366, 768}, {2560, 1440}, {1280, 1024}, {800, 600}};
    for (const Resolution view : desktops) {
        const HudLayout hud = HudLayoutFor(true, view);
        const std::string size = std::to_string(view.width) + "x" + std::to_string(view.height);
        // As far from the centre as the table's crosshair is in 1024 x 768.
        ExpectSpot(hud.crosshair, {view.width / 2 - 11, view.height / 2 - 11}, size.c_str());
        // The song hints as far above the bottom edge as they are there.
        ExpectSpot(hud.lastSongHint, {0, view.height - 38}, size.c_str());
        ExpectSpot(hud.firstSongHint, {0, view.height - 68}, size.c_str());
        EXPECT_TRUE(OnScreen(hud.newGameHint, 25, view)) << size;
        EXPECT_TRUE(OnScreen(hud.lastSongHint, 25, view)) << size;
        EXPECT_TRUE(OnScreen(hud.firstSongHint, 25, view)) << size;
    }
    // At the size they were placed for, the desktop's places are the table's.
    const HudLayout placed = HudLayoutFor(true, {1024, 768});
    EXPECT_TRUE(placed.crosshair == TableHud.crosshair && placed.lastSongHint == TableHud.lastSongHint &&
                placed.firstSongHint == TableHud.firstSongHint && placed.newGameHint == TableHud.newGameHint);
}

// A line of `text` drawn at `spot` and `scale` lies inside `view`.
bool LineOnScreen(TextSpot spot, const char *text, int scale, Resolution view)
{
    return spot.x >= 0 && spot.y >= 0 && spot.x + scale * LineWidth(std::strlen(text)) <= view.width &&
           spot.y + scale * LineHeight <= view.height;
}

std::string SizeName(Resolution view)
{
    return std::to_string(view.width) + "x" + std::to_string(view.height);
}

TEST(HudLayout, ScaledTextsStayOnScreenApartAndWhereTheyWereAtTheLargestScaleThatFits)
{
    struct Case {
        bool atDesktop;
        Resolution view;
        int largest;  // the largest scale at which every text fits
    };
    const Case cases[] = {
        {false, {640, 480}, 1},   {false, {800, 600}, 2},   {false, {1024, 768}, 2},  {false, {1680, 1050}, 2},
        {true, {1366, 768}, 3},   {true, {1920, 1080}, 4},  {true, {2560, 1440}, 4},  {true, {3840, 2160}, 4},
        {true, {1024, 768}, 2},   {true, {1280, 1024}, 3},
    };
    for (const Case &c : cases) {
        for (int wanted = 2; wanted <= MaxTextScale; ++wanted) {
            const HudLayout hud = HudLayoutFor(c.atDesktop, c.view, wanted);
            const int s = hud.scale;
            const std::string what = SizeName(c.view) + (c.atDesktop ? " desktop" : " row") + " at " +
                                     std::to_string(wanted);
            EXPECT_EQ(s, std::min(wanted, c.largest)) << what;
            EXPECT_TRUE(LineOnScreen(hud.newGameHint, NewGameHint, s, c.view)) << what;
            EXPECT_TRUE(LineOnScreen(hud.lastSongHint, LastSongHint, s, c.view)) << what;
            EXPECT_TRUE(LineOnScreen(hud.firstSongHint, FirstSongHint, s, c.view)) << what;
            EXPECT_TRUE(LineOnScreen(hud.crosshair, Crosshair, s, c.view)) << what;
            // The score's two texts (at scale 1: "Score: " at x 0, the number at 90, row 10).
            EXPECT_TRUE(LineOnScreen({90 * s, 10 * s}, "123456", s, c.view)) << what;
            // The hints one above the other as at scale 1, below the score.
            EXPECT_EQ(hud.lastSongHint.y - hud.firstSongHint.y, 30 * s) << what;
            EXPECT_GE(hud.firstSongHint.y, (10 + LineHeight) * s) << what;
            // The same point of the crosshair's glyph over the frame's centre
            // as at scale 1; the frame is the view at the desktop's size.
            const Resolution frame =
                c.atDesktop ? c.view : Resolution{std::min(c.view.width, 1024), std::min(c.view.height, 768)};
            EXPECT_EQ(hud.crosshair.x + 11 * s, frame.width / 2) << what;
            EXPECT_EQ(hud.crosshair.y + 11 * s, frame.height / 2) << what;
            EXPECT_EQ(hud.lastSongHint.y, frame.height - 38 * s) << what;
        }
    }
    // Where the new-game hint fits, it keeps its distance from the left edge, scaled.
    ExpectSpot(HudLayoutFor(true, {2560, 1440}, 2).newGameHint, {640, 1364}, "new game at 2560x1440");
    ExpectSpot(HudLayoutFor(false, {1024, 768}, 2).newGameHint, {1024 - 2 * 352, 692}, "new game at 1024x768");
}

TEST(TextScale, TheDefaultIsTheDesktopsHeightOver768RoundedAndOneAtTheTablesRows)
{
    struct Case {
        Resolution desktop;
        int atDesktop;  // the default with the game at the desktop's size
    };
    const Case cases[] = {
        {{1024, 768}, 1},  {{1366, 768}, 1},  {{1920, 1080}, 1}, {{1920, 1200}, 2}, {{2560, 1440}, 2},
        {{3200, 1800}, 2}, {{3840, 2160}, 3}, {{5120, 2880}, 4}, {{7680, 4320}, 4}, {{640, 360}, 1},
    };
    for (const Case &c : cases) {
        DisplayModeState mode;
        mode.DesktopOffered = true;
        mode.Desktop = c.desktop;
        mode.ResolutionIndex = DesktopRow;
        EXPECT_EQ(mode.WantedTextScale(), c.atDesktop) << SizeName(c.desktop);
        mode.TextScale = 3;  // asked for: the same everywhere
        EXPECT_EQ(mode.WantedTextScale(), 3) << SizeName(c.desktop);
        mode.TextScale = 0;
        for (int row = 0; row < ResolutionCount; ++row) {
            mode.ResolutionIndex = row;
            EXPECT_EQ(mode.WantedTextScale(), 1) << SizeName(c.desktop) << " at row " << row;
        }
    }
}

}  // namespace
