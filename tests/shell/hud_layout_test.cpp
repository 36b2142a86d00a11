// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/hud_layout.h"

#include "world/font.h"

#include <gtest/gtest.h>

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
        // As far from the centre as the designed crosshair is in 1024 x 768.
        ExpectSpot(hud.crosshair, {view.width / 2 - 11, view.height / 2 - 11}, size.c_str());
        // The song hints as far above the bottom edge as designed there.
        ExpectSpot(hud.lastSongHint, {0, view.height - 38}, size.c_str());
        ExpectSpot(hud.firstSongHint, {0, view.height - 68}, size.c_str());
        EXPECT_TRUE(OnScreen(hud.newGameHint, 25, view)) << size;
        EXPECT_TRUE(OnScreen(hud.lastSongHint, 25, view)) << size;
        EXPECT_TRUE(OnScreen(hud.firstSongHint, 25, view)) << size;
    }
    // At the size they were placed for, the desktop's places are the designed ones.
    const HudLayout designed = HudLayoutFor(true, {1024, 768});
    EXPECT_TRUE(designed.crosshair == DesignedHud.crosshair && designed.lastSongHint == DesignedHud.lastSongHint &&
                designed.firstSongHint == DesignedHud.firstSongHint && designed.newGameHint == DesignedHud.newGameHint);
}

}  // namespace
