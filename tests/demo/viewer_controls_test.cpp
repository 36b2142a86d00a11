// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/virtual_keys.h"
#include "demo/viewer_controls.h"

#include <gtest/gtest.h>

namespace {

// Frames 100 ms apart for 60 s: frame n starts at n * 100 ms.
ViewerControls Minute()
{
    std::vector<std::uint32_t> starts;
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
    EXPECT_EQ(controls.FrameAt(40), 2u);
    EXPECT_EQ(controls.FrameAt(100000), 3u);
}

TEST(ViewerControls, StepsOnlyWhilePausedAndNeverPastEitherEnd)
{
    ViewerControls controls = Minute();
    EXPECT_TRUE(controls.Press(VkPeriod, false, 10));
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
    EXPECT_TRUE(controls.Press(VkSpace, false, 10));
    EXPECT_EQ(controls.TakeTarget(), 10u);  // shown again with its bar
    controls.Press(VkComma, false, 10);
    EXPECT_EQ(controls.TakeTarget(), 9u);
    controls.Press(VkComma, false, 0);
    EXPECT_EQ(controls.TakeTarget(), 0u);
    controls.Press(VkPeriod, false, 600);
    EXPECT_EQ(controls.TakeTarget(), 600u);
    controls.Press(VkSpace, false, 600);
    EXPECT_FALSE(controls.Paused());
    EXPECT_EQ(controls.TakeTarget(), std::nullopt);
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
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.2 / 1:00.0  speed 1/8");
    controls.Press(VkSpace, false, 12);
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.2 / 1:00.0  speed 1/8  paused");
    EXPECT_FALSE(controls.Press(VkF4, false, 12));  // the game's own keys are not the viewer's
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
        {11.97, "0:01.2 / 1:00.0  speed 16 (reached 11)"},
        {14.5, "0:01.2 / 1:00.0  speed 16"},  // within the measure's wobble
        {1.46, "0:01.2 / 1:00.0  speed 16 (reached 1.4)"},
        {0.047, "0:01.2 / 1:00.0  speed 16 (reached 0.04)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(controls.Bar(12, 60000, c.reached), c.bar);
    EXPECT_EQ(controls.Bar(12, 60000), "0:01.2 / 1:00.0  speed 16");
}

}  // namespace
