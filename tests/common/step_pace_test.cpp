// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/step_pace.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StepsSteadily, AutoKeepsOneStepAFrameOnlyWithVsyncAtSixtyHertzOrAnUnknownRate)
{
    struct Case {
        StepPace pace;
        bool vsync;
        int refreshHz;
        bool steady;
    };
    const Case cases[] = {
        {StepPace::Auto, true, 60, false},  {StepPace::Auto, true, 59, false},
        {StepPace::Auto, true, 61, false},  {StepPace::Auto, true, 0, false},
        {StepPace::Auto, true, 58, true},   {StepPace::Auto, true, 62, true},
        {StepPace::Auto, true, 30, true},   {StepPace::Auto, true, 144, true},
        {StepPace::Auto, false, 60, true},  {StepPace::Auto, false, 0, true},
        {StepPace::Frame, false, 144, false}, {StepPace::Frame, true, 30, false},
        {StepPace::Steady, true, 60, true}, {StepPace::Steady, true, 0, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepsSteadily(c.pace, c.vsync, c.refreshHz), c.steady)
            << "pace " << static_cast<int>(c.pace) << " vsync " << c.vsync << " at " << c.refreshHz << " Hz";
}

// Frames of one length, held for a second of game time: the steps of each
// frame, and the total, which is 60 whatever the length.
TEST(StepSchedule, TakesSixtyStepsASecondForAnyFrameLength)
{
    struct Case {
        std::uint32_t frameMs;
        int frames;
        std::vector<int> firstSteps;  // of the first frames
    };
    const Case cases[] = {
        {33, 30, {1, 2, 2, 2, 2, 2, 2, 2}},  // 30 Hz: two steps most frames
        {17, 59, {1, 1, 1, 1}},              // about 60 Hz
        {7, 143, {0, 0, 1, 0, 1, 0, 0, 1}},  // 144 Hz: frames between steps
        {1, 1000, {0, 0, 0, 0, 0, 0, 0, 0}}, // vsync off
        {100, 10, {6, 6, 6, 6}},
    };
    for (const Case &c : cases) {
        StepSchedule schedule(5000);
        std::uint32_t now = 5000;
        int total = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            now += c.frameMs;
            const int steps = schedule.StepsAt(now);
            if (static_cast<std::size_t>(frame) < c.firstSteps.size()) {
                EXPECT_EQ(steps, c.firstSteps[static_cast<std::size_t>(frame)]) << c.frameMs << " ms, frame " << frame;
            }
            total += steps;
        }
        const int expected = static_cast<int>(std::uint64_t{now - 5000} * SteadyStepsPerSecond / 1000);
        EXPECT_EQ(total, expected) << c.frameMs << " ms frames";
        EXPECT_NEAR(total, 60, 2) << c.frameMs << " ms frames";
    }
}

TEST(StepSchedule, FractionIsTheFramesPlaceBetweenSteps)
{
    struct Case {
        std::uint32_t elapsedMs;
        int steps;
        double fraction;
    };
    // Read one after another from the start: 1000/60 ms a step.
    const Case cases[] = {
        {0, 0, 0.0}, {5, 0, 0.3}, {5, 0, 0.6}, {10, 1, 0.2}, {25, 1, 0.7}, {5, 1, 0.0}, {1, 0, 0.06},
    };
    StepSchedule schedule(100);
    std::uint32_t now = 100;
    for (const Case &c : cases) {
        now += c.elapsedMs;
        EXPECT_EQ(schedule.StepsAt(now), c.steps) << "at " << now;
        EXPECT_NEAR(schedule.Fraction(), c.fraction, 1e-12) << "at " << now;
    }
    // Looked at later without stepping: past the next step too, up to the
    // most a frame takes.
    EXPECT_NEAR(schedule.FractionAt(now + 10), 0.66, 1e-12);
    EXPECT_NEAR(schedule.FractionAt(now + 20), 1.26, 1e-12);
    EXPECT_EQ(schedule.FractionAt(now + 60000), MostStepsPerFrame);
    EXPECT_EQ(schedule.StepsAt(now + 10), 0);
    EXPECT_NEAR(schedule.Fraction(), 0.66, 1e-12);
}

TEST(StepSchedule, CountsOnAcrossTheClocksWrapAndDropsALongStall)
{
    StepSchedule schedule(0xFFFFFFF0u);
    EXPECT_EQ(schedule.StepsAt(0x00000012u), 2);  // 34 ms across the wrap
    EXPECT_EQ(schedule.StepsAt(0x00000012u + 60000u), MostStepsPerFrame);
    EXPECT_EQ(schedule.Fraction(), 0.0);  // the stall's remainder is dropped
    EXPECT_EQ(schedule.StepsAt(0x00000012u + 60000u + 17u), 1);
}
