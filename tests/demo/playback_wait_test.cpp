// SPDX-License-Identifier: GPL-2.0-or-later
// The playback's waits over a clock of the test's own: a sleep moves it on,
// and the player's wish to stop comes when the test says.
#include "demo/playback_wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

struct FakeTime {
    PaceClock::time_point now{};
    std::vector<PaceClock::duration> sleeps;
    int looks = 0;       // times the wish to stop was asked
    int stopAtLook = -1; // the look at which the player wants to stop; -1: never

    WaitCalls Calls()
    {
        return {[this] { return now; },
                [this](PaceClock::duration step) {
                    sleeps.push_back(step);
                    now += step;
                },
                [this] { return ++looks == stopAtLook; }};
    }
    PaceClock::duration Slept() const
    {
        PaceClock::duration total{};
        for (const PaceClock::duration step : sleeps)
            total += step;
        return total;
    }
};

TEST(PlaybackWait, AWaitIsMadeOfShortSleepsWithALookBeforeEach)
{
    FakeTime time;
    EXPECT_TRUE(WaitUntil(time.now + 1010ms, time.Calls()));
    EXPECT_EQ(time.Slept(), 1010ms);
    EXPECT_EQ(time.sleeps.size(), 51u);
    for (const PaceClock::duration step : time.sleeps)
        EXPECT_LE(step, WaitStep);
    EXPECT_EQ(time.looks, 51);
}

TEST(PlaybackWait, AWishToStopEndsAWaitWithinOneStep)
{
    struct Case {
        PaceClock::duration wait;
        int stopAtLook;
        PaceClock::duration slept;
    };
    const Case cases[] = {
        {49 * 24h, 1, 0ms},   // a demo that would hold the game for 49 days
        {49 * 24h, 3, 40ms},
        {10s, 50, 980ms},
    };
    for (const Case &c : cases) {
        FakeTime time;
        time.stopAtLook = c.stopAtLook;
        EXPECT_FALSE(WaitUntil(time.now + c.wait, time.Calls()));
        EXPECT_EQ(time.Slept(), c.slept);
    }
}

TEST(PlaybackWait, ADeadlinePassedReturnsAtOnce)
{
    FakeTime time;
    time.now += 5s;
    EXPECT_TRUE(WaitUntil(time.now - 1ms, time.Calls()));
    EXPECT_TRUE(WaitUntil(time.now, time.Calls()));
    EXPECT_TRUE(time.sleeps.empty());
}

TEST(ReadingPacer, InRealTimeAReadingWaitsUntilItsRecordedTime)
{
    FakeTime time;
    ReadingPacer pacer(time.Calls(), true);
    EXPECT_EQ(pacer.Pace(1000), Paced::InStep);  // the first sets the start
    EXPECT_EQ(time.Slept(), 0ms);
    EXPECT_EQ(pacer.Pace(1016), Paced::InStep);
    EXPECT_EQ(time.Slept(), 16ms);
    time.now += 30ms;  // a slow frame: the next reading is already due
    EXPECT_EQ(pacer.Pace(1040), Paced::InStep);
    EXPECT_EQ(time.Slept(), 16ms);
    EXPECT_EQ(pacer.Pace(1100), Paced::InStep);
    EXPECT_EQ(time.now - PaceClock::time_point{}, 100ms);
}

TEST(ReadingPacer, AReadingIsDueAtItsRecordedTimeOverTheSpeedFromTheFirstSinceARestart)
{
    FakeTime time;
    ReadingPacer pacer(time.Calls(), true);
    pacer.SetSpeed(4);
    EXPECT_EQ(pacer.DueAt(1000), std::nullopt);  // nothing counted yet
    time.now += 1s;
    pacer.Pace(1000);
    EXPECT_EQ(pacer.DueAt(1400), PaceClock::time_point{} + 1100ms);
    pacer.Pace(1400);
    EXPECT_EQ(time.now - PaceClock::time_point{}, 1100ms);
    pacer.Restart();
    EXPECT_EQ(pacer.DueAt(1800), std::nullopt);
    EXPECT_EQ(ReadingPacer(time.Calls(), false).DueAt(0), std::nullopt);  // as fast as it can, never
}

TEST(ReadingPacer, AsFastAsItCanNothingWaitsButTheWishToStopIsStillSeen)
{
    FakeTime time;
    time.stopAtLook = 2;
    ReadingPacer pacer(time.Calls(), false);
    EXPECT_EQ(pacer.Pace(0), Paced::InStep);
    EXPECT_EQ(pacer.Pace(3600000), Paced::InStep);
    EXPECT_EQ(time.looks, 0);  // no look before a step has passed
    time.now += WaitStep;
    EXPECT_EQ(pacer.Pace(3600001), Paced::InStep);
    EXPECT_EQ(time.looks, 1);
    time.now += WaitStep;
    EXPECT_EQ(pacer.Pace(3600002), Paced::Stopped);
    EXPECT_TRUE(time.sleeps.empty());
}

TEST(ReadingPacer, OnceStoppedNothingWaitsButAClockStandingStillIsStillTold)
{
    FakeTime time;
    time.stopAtLook = 1;
    ReadingPacer pacer(time.Calls(), true);
    EXPECT_EQ(pacer.Pace(0), Paced::InStep);
    EXPECT_EQ(pacer.Pace(3600000), Paced::Stopped);  // an hour's wait, stopped at its first look
    EXPECT_EQ(time.Slept(), 0ms);
    EXPECT_EQ(pacer.Pace(7200000), Paced::InStep);   // the end text's readings come at once
    EXPECT_EQ(time.Slept(), 0ms);
    EXPECT_EQ(time.looks, 1);
    time.now += StandStillLimit + 1ms;
    EXPECT_EQ(pacer.Pace(7200000), Paced::StoodStill);
}

TEST(ReadingPacer, AReadingHandedOverForLongerThanTheLimitHasStoodStill)
{
    for (const bool realTime : {true, false}) {
        FakeTime time;
        ReadingPacer pacer(time.Calls(), realTime);
        EXPECT_EQ(pacer.Pace(500), Paced::InStep);
        EXPECT_EQ(pacer.Pace(10500), Paced::InStep);  // after a wait of 10 s in real time
        for (int pass = 0; pass < 50; ++pass) {     // the end text's passes, the clock frozen
            time.now += 100ms;
            EXPECT_EQ(pacer.Pace(10500), Paced::InStep) << pass;
        }
        time.now += 1ms;
        EXPECT_EQ(pacer.Pace(10500), Paced::StoodStill);
        // A clock that moves again is in step again.
        EXPECT_EQ(pacer.Pace(10501), Paced::InStep);
    }
}

}  // namespace
