// SPDX-License-Identifier: GPL-2.0-or-later
// Which frames a fast playback draws, and the speed it tells it reached,
// over times the test gives.
#include "demo/reached_speed.h"
#include "demo/shown_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The frames of `count`, `stepMs` of game time apart, that a playback at
// `speed` on a `hz` display draws when it keeps up: each starts at the
// real time its game time is due.
std::vector<std::uint32_t> ShownOnTime(int hz, double speed, std::uint32_t stepMs, std::uint32_t count)
{
    ShownFrames frames(hz);
    const ShownClock::time_point start{};
    std::vector<std::uint32_t> shown;
    for (std::uint32_t frame = 0; frame < count; ++frame) {
        const std::uint32_t presentedMs = (frame + 1) * stepMs;
        const auto due = start + std::chrono::duration_cast<ShownClock::duration>(
                                     std::chrono::duration<double, std::milli>(presentedMs / speed));
        const ShownClock::time_point now = due - std::chrono::duration_cast<ShownClock::duration>(
                                                     std::chrono::duration<double, std::milli>(stepMs / speed));
        if (frames.Shows(presentedMs, speed, now, due))
            shown.push_back(frame);
    }
    return shown;
}

TEST(ShownFrames, AtMostOnePictureForEachRefreshAboveSpeedOne)
{
    struct Case {
        int hz;
        double speed;
        std::uint32_t stepMs;
        std::vector<std::uint32_t> shown;  // empty: all 40
    };
    const Case cases[] = {
        // 4 ms frames at speed 2: a 60 Hz refresh spans 33.3 ms of game, 9 frames.
        {60, 2, 4, {0, 9, 18, 27, 36}},
        {0, 2, 4, {0, 9, 18, 27, 36}},  // a display that tells no rate counts as 60 Hz
        {120, 2, 4, {0, 5, 10, 15, 20, 25, 30, 35}},
        {60, 16, 10, {0, 27}},      // 267 ms of game a refresh
        {60, 2, 50, {}},  // frames further apart than a refresh: every one
        {60, 1, 4, {}},   // speed 1 and below draw every frame
        {60, 0.5, 4, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz, speed " + std::to_string(c.speed) + ", frames " +
                     std::to_string(c.stepMs) + " ms apart");
        const std::vector<std::uint32_t> shown = ShownOnTime(c.hz, c.speed, c.stepMs, 40);
        if (c.shown.empty())
            EXPECT_EQ(shown.size(), 40u);
        else
            EXPECT_EQ(shown, c.shown);
    }
}

TEST(ShownFrames, BehindTheRecordedTimeFramesRunUnseenButAPictureStillComesNowAndThen)
{
    ShownFrames frames(60);
    const ShownClock::time_point start{};
    EXPECT_TRUE(frames.Shows(100, 16, start, start));
    // Each frame starts 1 ms of real time past its due time: no picture
    // until the longest unseen stretch has passed.
    std::vector<int> shownAt;
    for (int ms = 1; ms <= 600; ++ms) {
        const ShownClock::time_point now = start + std::chrono::milliseconds(ms);
        if (frames.Shows(100 + 16 * static_cast<std::uint32_t>(ms), 16, now, now - 1ms))
            shownAt.push_back(ms);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{250, 500}));
    // Caught up, the next frame a refresh on is drawn at once.
    const ShownClock::time_point now = start + 601ms;
    EXPECT_TRUE(frames.Shows(100 + 16 * 601 + 300, 16, now, now + 5ms));
    // Below speed 1 even a late frame is drawn.
    EXPECT_TRUE(frames.Shows(100 + 16 * 601 + 301, 1, now + 500ms, now));
}

TEST(ShownFrames, AfterARestartTheNextFrameIsDrawn)
{
    ShownFrames frames(60);
    const ShownClock::time_point now{};
    EXPECT_TRUE(frames.Shows(1000, 16, now, std::nullopt));
    EXPECT_FALSE(frames.Shows(1010, 16, now, std::nullopt));
    frames.Restart();
    EXPECT_TRUE(frames.Shows(1020, 16, now, std::nullopt));
    frames.Restart();
    EXPECT_TRUE(frames.Shows(40, 16, now, std::nullopt));  // back in the demo after a jump
}

TEST(ReachedSpeed, GameTimeOverRealTimeAcrossTheLastSecond)
{
    ReachedSpeed speed;
    const ReachedClock::time_point start{};
    EXPECT_EQ(speed.Reached(), std::nullopt);
    // 16 ms of game a millisecond for 400 ms: too short a span to tell.
    for (std::uint32_t ms = 0; ms <= 400; ms += 10)
        speed.Played(16 * ms, start + std::chrono::milliseconds(ms));
    EXPECT_EQ(speed.Reached(), std::nullopt);
    for (std::uint32_t ms = 410; ms <= 1000; ms += 10)
        speed.Played(16 * ms, start + std::chrono::milliseconds(ms));
    ASSERT_TRUE(speed.Reached());
    EXPECT_DOUBLE_EQ(*speed.Reached(), 16);
    // Then 4 ms a millisecond for 2 s: only the last second counts.
    for (std::uint32_t ms = 1010; ms <= 3000; ms += 10)
        speed.Played(16000 + 4 * (ms - 1000), start + std::chrono::milliseconds(ms));
    ASSERT_TRUE(speed.Reached());
    EXPECT_NEAR(*speed.Reached(), 4, 0.05);
    speed.Restart();
    EXPECT_EQ(speed.Reached(), std::nullopt);
}

}  // namespace
