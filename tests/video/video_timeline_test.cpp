// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_timeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Which picture (0 the first) each output frame shows, for pictures
// presented at `times` in a game that ends at `end`.
std::vector<int> PictureOfEachFrame(int rate, const std::vector<std::uint32_t> &times, std::uint32_t end)
{
    VideoTimeline timeline(rate, 48000);
    std::vector<int> shown;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const int before = i == 0 ? 0 : int(i) - 1;
        shown.insert(shown.end(), std::size_t(timeline.FramesBefore(times[i])), before);
    }
    shown.insert(shown.end(), std::size_t(timeline.FramesToEnd(end)), int(times.size()) - 1);
    return shown;
}

TEST(VideoTimeline, EachFrameShowsThePictureCurrentAtItsTime)
{
    struct Case {
        int rate;
        std::vector<std::uint32_t> times;
        std::uint32_t end;
        std::vector<int> shown;
    };
    const Case cases[] = {
        // Frames at 0, 100, 200, 300 ms; pictures at 0, 150, 310: frame 3 (300 ms) is before 310.
        {10, {0, 150, 310}, 350, {0, 0, 1, 1}},
        // A picture presented exactly at a frame's time is that frame's.
        {10, {0, 100, 200}, 250, {0, 1, 2}},
        // Pictures faster than the frames: the ones between two frames are never shown.
        {10, {0, 10, 20, 30, 120}, 150, {0, 3}},
        // Frames before the first picture show the first.
        {10, {250}, 300, {0, 0, 0}},
        // At least one frame, even for a game of no time at all.
        {60, {0}, 0, {0}},
        // 1/60 s does not divide a millisecond: frame 1 is at 16.67 ms, after a picture at 16.
        {60, {0, 16, 17}, 34, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(PictureOfEachFrame(c.rate, c.times, c.end), c.shown);
    }
}

TEST(VideoTimeline, TheVideoLastsTheGameWithinOneFrame)
{
    for (const int rate : {24, 25, 30, 60, 144, 240}) {
        for (const std::uint32_t end : {1u, 999u, 1000u, 49858u, 3600001u}) {
            VideoTimeline timeline(rate, 48000);
            timeline.FramesBefore(0);
            timeline.FramesToEnd(end);
            const double seconds = double(timeline.FramesCounted()) / rate;
            EXPECT_GE(seconds, end / 1000.0) << rate << " " << end;
            EXPECT_LT(seconds, end / 1000.0 + 1.0 / rate) << rate << " " << end;
        }
    }
}

TEST(VideoTimeline, SoundHoldsExactlyTheGameTimeThatPassed)
{
    VideoTimeline timeline(60, 48000);
    EXPECT_EQ(timeline.SamplesTo(0), 0);
    EXPECT_EQ(timeline.SamplesTo(1), 48);
    EXPECT_EQ(timeline.SamplesTo(1), 0);  // the clock stood still
    EXPECT_EQ(timeline.SamplesTo(17), 16 * 48);
    // A sound started at game time t starts at sample t x 48, however the
    // readings before it fell.
    std::int64_t total = 48 + 16 * 48;
    for (const std::uint32_t reading : {18u, 40u, 41u, 1000u, 49858u})
        total += timeline.SamplesTo(reading);
    EXPECT_EQ(total, 49858 * 48);

    VideoTimeline odd(60, 44100);  // 44.1 samples a millisecond: rounding never adds up
    std::int64_t oddTotal = 0;
    for (std::uint32_t ms = 1; ms <= 1000; ++ms)
        oddTotal += odd.SamplesTo(ms);
    EXPECT_EQ(oddTotal, 44100);
}

}  // namespace
