// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/caption_draw.h"

#include "assets/sound_catalogue.h"
#include "display/display_modes.h"
#include "shell/caption_layout.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/gl_pixels.h"
#include "world/font.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
constexpr int Width = 640;
constexpr int Height = 480;
constexpr std::uint8_t Grey = 128;  // the cleared screen

// What the caption's drawing must leave as it found it.
struct DrawState {
    std::array<GLboolean, 3> enabled{};
    std::array<GLfloat, 4> colour{};
    bool operator==(const DrawState &o) const { return enabled == o.enabled && colour == o.colour; }
};

DrawState StateNow()
{
    DrawState state;
    state.enabled = {glIsEnabled(GL_TEXTURE_2D), glIsEnabled(GL_DEPTH_TEST), glIsEnabled(GL_BLEND)};
    glGetFloatv(GL_CURRENT_COLOR, state.colour.data());
    return state;
}

class CaptionDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;  // 640 x 480, the size of the window
        DisplayMode.TextScale = 0;
        ASSERT_TRUE(window.opened);
        BuildGlyphLists(SolidWhiteFontTexture());
        glClearColor(Grey / 255.0f, Grey / 255.0f, Grey / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4d(0.25, 0.5, 0.75, 1);  // the texts' colour, as the scheme left it
        // The story: ten seconds, started at the first reading, 1000 ms.
        timeline.SetLength(StorySlot, 22050 * 10, 22050);
        timeline.Start(StorySlot, std::nullopt, false);
        timeline.FirstReading(1000);
    }
    void TearDown() override { DisplayMode = savedMode; }

    GlTestWindow window{Width, Height};
    DisplayModeState savedMode;
    SoundTimeline timeline;
    const std::vector<Caption> captions = {{0, "Long ago,"}, {22050 * 2, "Then the Queen came over the hills."}};
};

// Two seconds and a half in, the second caption: white words on a darkened
// backdrop, the rest of the picture untouched, the GL state as it was.
TEST_F(CaptionDraw, TheCaptionSpokenNowIsDrawnInWhiteOnADarkBackdrop)
{
    const ScreenPixels before(Width, Height);
    const DrawState stateBefore = StateNow();
    DrawStoryCaption(captions, timeline, 3500, false);
    const ScreenPixels after(Width, Height);
    EXPECT_TRUE(StateNow() == stateBefore) << "left the GL state changed";

    const CaptionLayout layout = CaptionLayoutFor(captions[1].text, {Width, Height}, 1);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextSpot spot = layout.spots[0];
    EXPECT_EQ(after.At(spot.x + 8, spot.y + 16), (Rgb{255, 255, 255})) << "the first glyph";
    const Rgb dark = after.At(layout.backdrop.x + 2, layout.backdrop.y + 2);
    EXPECT_LT(dark.r, Grey / 2) << "the backdrop";
    EXPECT_EQ(dark.r, dark.b);
    EXPECT_EQ(after.At(layout.backdrop.x - 2, layout.backdrop.y + 2), (Rgb{Grey, Grey, Grey})) << "beside it";
    EXPECT_EQ(after.At(Width / 2, 20), before.At(Width / 2, 20)) << "above it";
}

// Nothing at all is drawn without captions, before the first caption's start,
// after the story's end, or once it is stopped.
TEST_F(CaptionDraw, NoCaptionDrawsNothing)
{
    const ScreenPixels before(Width, Height);
    const DrawState stateBefore = StateNow();
    DrawStoryCaption({}, timeline, 3500, false);
    DrawStoryCaption({{22050 * 2, "Then the Queen came over the hills."}}, timeline, 2000, false);
    DrawStoryCaption(captions, timeline, 11000, false);
    timeline.Stop(StorySlot);
    DrawStoryCaption(captions, timeline, 3500, true);
    EXPECT_TRUE(ScreenPixels(Width, Height) == before);
    EXPECT_TRUE(StateNow() == stateBefore);
}

}  // namespace
