// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/virtual_keys.h"
#include "demo/viewer_controls.h"

#include <gtest/gtest.h>

namespace {

// Frames 100 ms apart for 60 s: frame n starts at n * 100 ms.
ViewerControls Minute()
{
    std::vector<std::uint32_t> starts;
    // The bound is inclusive, so there are 601 starts and the last frame is 600, at 60000 ms.
    for (std::uint32_t ms = 0; ms <= 60000; ms += 100)
        starts.push_back(ms);
    return ViewerControls(starts);
}

TEST(ViewerControls, JumpsLandOnTheFrameOfTheirTimeAndStayInsideTheDemo)
{
    struct Case {
        int key;
        bool shift;
        std::uint32_t shown;
        std::uint32_t target;
    };
    // At 100 ms a frame, a plain arrow moves 5 s, or 50 frames, and one with shift 30 s, or 300.
    // From 500, shift and right would reach 800 and is held at 600; from 20, left would reach -30
    // and is held at 0. End lands 5 s before the last frame.
    const Case cases[] = {
        {VkRight, false, 100, 150},  {VkLeft, false, 100, 50},  {VkRight, true, 100, 400},
        {VkLeft, true, 100, 0},      {VkRight, true, 500, 600}, {VkHome, false, 321, 0},
        {VkEnd, false, 3, 550},      {VkLeft, false, 20, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " from frame " + std::to_string(c.shown));
        ViewerControls controls = Minute();
        EXPECT_TRUE(controls.Press(c.key, c.shift, c.shown));
        EXPECT_EQ(controls.TakeTarget(), c.target);
        EXPECT_EQ(controls.TakeTarget(), std::nullopt);  // once
    }
}

TEST(ViewerControls, FrameAtTakesTheLastFrameStartedByThen)
{
    const ViewerControls controls({0, 40, 40, 90});
    EXPECT_EQ(controls.FrameAt(0), 0u);
    EXPECT_EQ(controls.FrameAt(39), 0u);
    // Of two frames starting at the same 40 ms, the later index wins.
    EXPECT_EQ(controls.FrameAt(40), 2u);
    EXPECT_EQ(controls.FrameAt(100000), 3u);
}

TEST(ViewerControls, StepsOnlyWhilePausedAndNeverPastEitherEnd)
{
    ViewerControls controls = Minute();
    // While playing, the key still counts as handled but sets no target.
    EXPECT_TRUE(controls.Press(VkPeriod, false, 10));
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
    EXPECT_TRUE(controls.Press(VkSpace, false, 10));
    EXPECT_EQ(controls.TakeTarget(), 10u);  // shown again with its bar
    controls.Press(VkComma, false, 10);
    EXPECT_EQ(controls.TakeTarget(), 9u);
    // At either end a step still gives a target, the end frame itself.
    controls.Press(VkComma, false, 0);
    EXPECT_EQ(controls.TakeTarget(), 0u);
    controls.Press(VkPeriod, false, 600);
    EXPECT_EQ(controls.TakeTarget(), 600u);
    controls.Press(VkSpace, false, 600);
    EXPECT_FALSE(controls.Paused());
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
}

// A picture asked for (F8) shows the paused frame again, but neither moves a
// playing one nor takes the place of a jump or step asked for first.
TEST(ViewerControls, ShowAgainOnlyWhilePausedAndNothingElseAsked)
{
    ViewerControls controls = Minute();
    controls.ShowAgain(10);
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
    controls.Press(VkSpace, false, 10);
    controls.TakeTarget();
    controls.ShowAgain(10);
    EXPECT_EQ(controls.TakeTarget(), 10u);
    controls.Press(VkComma, false, 10);
    controls.ShowAgain(10);
    EXPECT_EQ(controls.TakeTarget(), 9u);
}

TEST(ViewerControls, SpeedDoublesAndHalvesBetweenAnEighthAndSixteen)
{
    ViewerControls controls = Minute();
    for (int i = 0; i < 6; ++i)
        controls.Press(i % 2 ? VkAdd : VkUp, false, 0);
    EXPECT_EQ(controls.Speed(), 16.0);
    for (int i = 0; i < 9; ++i)
        controls.Press(i % 2 ? VkMinus : VkDown, false, 0);
    EXPECT_EQ(controls.Speed(), 0.125);
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.20 / 1:00.00  frame 12  speed 1/8");
    controls.Press(VkSpace, false, 12);
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.20 / 1:00.00  frame 12  speed 1/8  paused");
    EXPECT_FALSE(controls.Press(VkF4, false, 12));  // the game's own keys are not the viewer's
}

// Times to the nearest hundredth, so frames 23 ms apart (43 a second) all
// read differently; the frame's number beside them.
TEST(ViewerControls, TheBarTellsHundredthsRoundedAndTheFrame)
{
    const ViewerControls controls({0, 23, 46, 69, 59994, 59995, 3599999});
    struct Case {
        std::uint32_t frame;
        const char *starts;
    };
    const Case cases[] = {{1, "0:00.02"}, {2, "0:00.05"}, {3, "0:00.07"},
                          {4, "0:59.99"}, {5, "1:00.00"}, {6, "60:00.00"}};
    for (const Case &c : cases)
        EXPECT_EQ(controls.Bar(c.frame, 3600000),
                  std::string(c.starts) + " / 60:00.00  frame " + std::to_string(c.frame) + "  speed 1");
}

TEST(ViewerControls, APressOnTheLineSeeksToTheFrameOfItsShare)
{
    ViewerControls controls = Minute();
    const std::pair<double, std::uint32_t> cases[] = {{0, 0}, {0.5, 300}, {1, 600}, {0.0999, 59}, {-1, 0}, {2, 600}};
    for (const auto &[share, frame] : cases) {
        controls.SeekTo(share, 60000);
        EXPECT_EQ(controls.TakeTarget(), frame) << share;
    }
}

// Marks of a demo of 601 frames seen up to frame `seen`, with points
// scored in frames 100 and 400 and the song changed in 50 and 450.
DemoMarks MarksSeenTo(std::uint32_t seen)
{
    DemoMarks marks(601, 2);
    MarkedGame game;
    for (std::uint32_t frame = 0; frame <= seen; ++frame) {
        marks.Saw(frame, game);
        game.score += frame == 100 || frame == 400;
        game.song = frame < 50 ? -1 : frame < 450 ? 8 : 9;
    }
    return marks;
}

TEST(ViewerControls, JumpsToWhatHappenedGoToTheMarksKnownAndLookAheadOnceForOthers)
{
    const DemoMarks all = MarksSeenTo(600);
    struct Case {
        int key;
        std::uint32_t shown;
        std::optional<std::uint32_t> target;
    };
    const Case cases[] = {
        {VkRightBracket, 0, 100},  {VkRightBracket, 100, 400}, {VkRightBracket, 400, std::nullopt},
        {VkLeftBracket, 401, 400}, {VkLeftBracket, 400, 100},  {VkLeftBracket, 100, std::nullopt},
        {VkPageDown, 0, 50},       {VkPageDown, 50, 450},      {VkPageUp, 500, 450},
        {VkPageUp, 50, std::nullopt},
    };
    for (const Case &c : cases) {
        ViewerControls controls(Minute());
        ViewerControls marked(std::vector<std::uint32_t>(601, 0), &all);
        EXPECT_FALSE(controls.Press(c.key, false, c.shown)) << "no marks, no jumps";
        marked.MarksKnown();  // looked ahead already
        EXPECT_TRUE(marked.Press(c.key, false, c.shown));
        EXPECT_EQ(marked.TakeTarget(), c.target) << c.key << " from " << c.shown;
        EXPECT_FALSE(marked.LooksAhead());
    }

    // Seen to 150: the point at 400 is not known yet, so `]` after 100 looks
    // ahead; the one at 100 is.
    const DemoMarks some = MarksSeenTo(150);
    ViewerControls controls(std::vector<std::uint32_t>(601, 0), &some);
    controls.Press(VkRightBracket, false, 20);
    EXPECT_EQ(controls.TakeTarget(), 100u);
    controls.Press(VkRightBracket, false, 120);
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
    EXPECT_TRUE(controls.LooksAhead());
    EXPECT_TRUE(controls.HasTarget()) << "a paused playback wakes for it";
    controls.MarksKnown();  // and nothing more was found: the playback goes on
    EXPECT_FALSE(controls.LooksAhead());
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
    controls.Press(VkPageDown, false, 120);
    EXPECT_FALSE(controls.LooksAhead()) << "looked ahead once";
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);

    // Paused, a jump to nowhere shows the paused picture again, as any key does.
    ViewerControls paused(std::vector<std::uint32_t>(601, 0), &some);
    paused.Press(VkSpace, false, 120);
    paused.TakeTarget();
    paused.Press(VkRightBracket, false, 120);
    EXPECT_TRUE(paused.LooksAhead());
    paused.MarksKnown();
    EXPECT_EQ(paused.TakeTarget(), 120u);
}

TEST(ViewerControls, AJumpOrAStepOntoTheLastFrameLandsPausedBeforeTheEndText)
{
    struct Case {
        bool paused;
        int key;
        bool shift;
        std::uint32_t shown;  // 601: the end text plays
        std::uint32_t target;
        bool pausedAfter;
    };
    const Case cases[] = {
        {false, VkRight, false, 560, 600, true},  // 5 s on from 56 s: the end
        {false, VkRight, true, 400, 600, true},
        {false, VkRight, false, 500, 550, false},  // short of it: plays on
        {true, VkPeriod, false, 599, 600, true},
        {false, VkEnd, false, 10, 550, false},
        // From the end text: back, or onto the last frame, paused there.
        {false, VkLeft, false, 601, 550, false},
        {false, VkHome, false, 601, 0, false},
        {false, VkRight, false, 601, 600, true},
        {true, VkComma, false, 601, 600, true},
        {true, VkPeriod, false, 601, 600, true},
        // Space in the end text pauses it there: a target past the last frame.
        {false, VkSpace, false, 601, 601, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " from frame " + std::to_string(c.shown));
        ViewerControls controls = Minute();
        if (c.paused)
            controls.Press(VkSpace, false, c.shown);
        controls.TakeTarget();
        EXPECT_TRUE(controls.Press(c.key, c.shift, c.shown));
        EXPECT_EQ(controls.TakeTarget(), c.target);
        EXPECT_EQ(controls.Paused(), c.pausedAfter);
    }
    EXPECT_EQ(Minute().EndText(), 601u);
    // Space on the last frame lets the end text play: no jump.
    ViewerControls controls = Minute();
    controls.Press(VkRight, true, 590);
    EXPECT_EQ(controls.TakeTarget(), 600u);
    controls.Press(VkSpace, false, 600);
    EXPECT_FALSE(controls.Paused());
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
}

TEST(ViewerControls, TheBarTellsASpeedReachedWellShortOfTheOneAsked)
{
    ViewerControls controls = Minute();
    for (int i = 0; i < 4; ++i)
        controls.Press(VkUp, false, 0);
    const struct {
        double reached;
        const char *bar;
    } cases[] = {
        {11.97, "0:01.20 / 1:00.00  frame 12  speed 16 (reached 11)"},
        {14.5, "0:01.20 / 1:00.00  frame 12  speed 16"},  // within the measure's wobble
        {1.46, "0:01.20 / 1:00.00  frame 12  speed 16 (reached 1.4)"},
        {0.047, "0:01.20 / 1:00.00  frame 12  speed 16 (reached 0.04)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(controls.Bar(12, 60000, c.reached), c.bar);
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.20 / 1:00.00  frame 12  speed 16");
}

}  // namespace
