// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/time_bar_draw.h"

#include "display/display_modes.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/gl_pixels.h"
#include "world/font.h"
#include "world/time_bar_layout.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int Width = 640;
constexpr int Height = 480;

// The bar over a flat grey picture, read back where each of its parts lies.
TEST(DrawTimeBar, DarkensTheBottomFillsThePlayedPartMarksWhatHappenedAndPrintsItsText)
{
    // DisplayMode is shared state that outlives the test, so it is copied here and put back on the
    // last line.
    const DisplayModeState saved = DisplayMode;
    DisplayMode.ResolutionIndex = 0;  // 640 x 480, the window's size
    GlTestWindow window(Width, Height);
    ASSERT_TRUE(window.opened);
    // Needs the window's GL context to be current, so it comes after the window has opened.
    BuildGlyphLists(SolidWhiteFontTexture());
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    TimeBarView bar;
    bar.text = "0:01.00 / 0:04.00  frame 25  speed 1";
    // The shares are spaced so that each sample below falls in one stretch of the line: 0.1 is
    // before 0.25, 0.45 lies between 0.25 and 0.5, and 0.9 is past both.
    bar.played = 0.25;
    bar.lookedThrough = 0.5;
    bar.points = {0.75};
    bar.songs = {0.4};
    // Read before drawing, so the check at the end compares with the state found here and assumes
    // neither on nor off.
    const GLboolean blending = glIsEnabled(GL_BLEND);
    DrawTimeBar(bar);
    const TimeBarLayout layout = TimeBarLayoutFor(bar.text.size(), {Width, Height}, 1);
    // Rows count down from the top here, so Height - 2 is near the bottom edge.
    const ScreenPixels screen(Width, Height);
    const Rgb grey = screen.At(Width / 2, 10);
    const auto onLine = [&](double share) { return screen.At(LineColumnAt(layout, share), layout.line.y + 1); };
    // Two rows above the line only a tick can differ from the band, so the fill's colours do not
    // disturb these samples.
    const auto aboveLine = [&](double share) { return screen.At(LineColumnAt(layout, share), layout.line.y - 2); };

    EXPECT_EQ(grey, (Rgb{128, 128, 128})) << "above the band the picture is untouched";
    const Rgb band = screen.At(Width / 2, layout.backdrop.y + 1);
    EXPECT_LT(band.r, 70) << band;
    EXPECT_EQ(screen.At(2, Height - 2), band) << "the band reaches the bottom-left corner";
    EXPECT_EQ(screen.At(Width / 2, layout.backdrop.y - 1), grey) << "and ends at its top";

    const Rgb played = onLine(0.1);
    const Rgb known = onLine(0.45);
    const Rgb beyond = onLine(0.9);
    EXPECT_GT(played.r, 230) << played;
    EXPECT_GT(played.r, known.r);
    EXPECT_GT(known.r, beyond.r);
    EXPECT_GT(beyond.r, band.r);
    // On a line about 624 pixels wide, 0.26 is some six columns past the fill's end at 0.25.
    EXPECT_EQ(onLine(0.26), known) << "the fill ends at the frame shown";

    const Rgb point = aboveLine(0.75);
    const Rgb song = aboveLine(0.4);
    EXPECT_EQ(aboveLine(0.6), band) << "no tick where nothing happened";
    // The two kinds of tick are told apart by colour: points are strong in red and low in blue,
    // songs the reverse.
    EXPECT_GT(point.r, 200) << point;
    EXPECT_LT(point.b, 50) << point;
    EXPECT_GT(song.b, 200) << song;
    EXPECT_LT(song.r, 120) << song;

    EXPECT_EQ(screen.At(layout.textX + 8, layout.textY + 16), (Rgb{255, 255, 255})) << "the text, in white";

    // Left as text leaves it: the scene's depth test and blending, the font's texture on.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glIsEnabled(GL_BLEND), blending);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    // A bar that is not shown draws nothing.
    glClear(GL_COLOR_BUFFER_BIT);
    // Taken after the clear, so that the whole picture can be compared and a single changed pixel
    // fails.
    const ScreenPixels before(Width, Height);
    DrawTimeBar(TimeBarView{});
    EXPECT_TRUE(ScreenPixels(Width, Height) == before);
    DisplayMode = saved;
}

}  // namespace
