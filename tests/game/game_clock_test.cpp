// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_clock.h"

#include <gtest/gtest.h>

#include "game/ball.h"
#include "game/stopwatch.h"
#include "tests/game/fake_clock.h"
#include "tests/support/set_clock_world.h"

namespace {

constexpr std::uint32_t BeforeTheWrap = 0xFFFFFF00u;  // 256 ms before the outside clock wraps

TEST(GameClock, AtFullSpeedReadsAsTheOutsideClock)
{
    for (const std::uint32_t start : {0u, 12345u, BeforeTheWrap}) {
        GameClock clock;
        EXPECT_EQ(clock.Reading(start), start);
        for (const std::uint32_t since : {0u, 1u, 16u, 255u, 256u, 100000u, 0xFFFFFFFFu})
            EXPECT_EQ(clock.ReadingAt(start + since), start + since) << start << " + " << since;
        EXPECT_EQ(clock.ReadingAt(start - 5), start - 5) << "a reading from before the start";
        EXPECT_FALSE(clock.Slowed());
    }
}

// The span since the first reading at the speed, rounded down, whole or
// across the outside clock's wrap.
TEST(GameClock, ReadsTheSpanSinceItsStartAtItsSpeed)
{
    struct Case {
        int speed;
        std::uint32_t since, slowed;
    };
    const Case cases[] = {
        {60, 1000, 600}, {60, 16, 9},  {60, 17, 10}, {75, 3, 2},     {75, 4, 3},
        {50, 1, 0},      {50, 3, 1},   {99, 1, 0},   {99, 100, 99},
        {60, 0xFFFFFFFFu, 2576980377u},  // 2^32 - 1 ms on: no overflow on the way
    };
    for (const std::uint32_t start : {0u, 7000u, BeforeTheWrap})
        for (const Case &c : cases) {
            GameClock clock(c.speed);
            ASSERT_TRUE(clock.Slowed());
            EXPECT_EQ(clock.Reading(start), start);
            EXPECT_EQ(clock.ReadingAt(start + c.since) - start, c.slowed)
                << c.speed << " % from " << start << ", " << c.since << " ms on";
            EXPECT_EQ(clock.Reading(start + c.since) - start, c.slowed);
        }
}

TEST(GameClock, StartsAtItsFirstReadingNotAtOneTakenElsewhere)
{
    GameClock clock(50);
    EXPECT_EQ(clock.ReadingAt(4000), 4000u) << "not started: the outside reading";
    EXPECT_EQ(clock.ReadingAt(9000), 9000u);
    EXPECT_EQ(clock.Reading(5000), 5000u);
    EXPECT_EQ(clock.ReadingAt(9000), 7000u);
    EXPECT_EQ(clock.Reading(6000), 5500u) << "a later reading keeps the first start";
    const GameClock kept = clock;
    EXPECT_EQ(kept.ReadingAt(9000), 7000u) << "a copy holds the start";
}

// Frames of 16 and 17 ms over a day (the outside clock wrapping on the way)
// at 60 %: every frame's reading is the whole day's share so far, not the
// sum of each frame's share rounded down, which would fall 0.4 ms behind a
// frame.
TEST(GameClock, NeverDriftsOverALongGame)
{
    constexpr std::uint32_t start = 0xFF000000u;  // 4.6 hours before the wrap
    constexpr std::uint64_t day = 86400000;
    GameClock clock(60);
    clock.Reading(start);
    std::uint64_t since = 0;
    std::uint64_t counted = 0;  // the game milliseconds the frames took, one by one
    std::uint32_t last = start;
    for (int frame = 0; since < day; ++frame) {
        since += frame % 2 ? 17 : 16;
        const std::uint32_t reading = clock.Reading(static_cast<std::uint32_t>(start + since));
        counted += reading - last;
        last = reading;
        if (counted != since * 60 / 100) {
            ADD_FAILURE() << "off by " << static_cast<std::int64_t>(counted - since * 60 / 100) << " ms after "
                          << since << " ms";
            break;
        }
    }
}

struct GameMillisecondsTest : ::testing::Test {
    SetClockWorld world;
    GateOpening opening{world};
};

// What the stopwatches read: the clock put up, through the gate; with none,
// the outside clock.
TEST_F(GameMillisecondsTest, ReadsTheClockPutUpThroughTheGate)
{
    world.now = 1000;
    EXPECT_EQ(GameMilliseconds(), 1000u);
    GameClock slowed(60);
    {
        const GameClockInUse inUse(slowed);
        EXPECT_EQ(GameMilliseconds(), 1000u) << "the first reading starts it";
        world.now = 2000;
        EXPECT_EQ(GameMilliseconds(), 1600u);
        GameClock full;
        {
            const GameClockInUse inner(full);
            EXPECT_EQ(GameMilliseconds(), 2000u);
        }
        world.now = 3000;
        EXPECT_EQ(GameMilliseconds(), 2200u) << "the one up before is back";
        slowed = GameClock(50);  // a state put back over it is read
        EXPECT_EQ(GameMilliseconds(), 3000u);
        world.now = 4000;
        EXPECT_EQ(GameMilliseconds(), 3500u);
    }
    EXPECT_EQ(GameMilliseconds(), 4000u);
    EXPECT_EQ(GateTally().lastClock, 4000u) << "each reading passes the gate";
}

// A stopwatch on the game's clock, started before the outside clock wraps
// and read after (when the game's clock wraps too): the share of the span.
TEST_F(GameMillisecondsTest, AStopwatchTimesTheSpanAtTheGamesSpeedAcrossTheWrap)
{
    GameClock clock(60);
    const GameClockInUse inUse(clock);
    world.now = BeforeTheWrap;
    Stopwatch watch;
    world.now = BeforeTheWrap + 2000;
    watch.Update();
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.2);
    // A picture's reading, taken elsewhere, turned into the game's.
    EXPECT_DOUBLE_EQ(watch.ElapsedSecondsAt(clock.ReadingAt(BeforeTheWrap + 3000)), 1.8);
}

// A ball launched at 9 units a second upwards lands (falls below -5) after
// this many milliseconds of the outside clock, measured millisecond by
// millisecond: 2.907 s at full speed, 1 / speed as long when slowed.
TEST_F(GameMillisecondsTest, ABallsFlightTakesLongerBySpeed)
{
    struct Case {
        int speed;
        std::uint32_t landsAfterMs;
    };
    const Case cases[] = {{100, 2907}, {75, 3876}, {60, 4845}, {50, 5814}};
    for (const Case &c : cases) {
        GameObjectsFixture fixture;
        GameClock clock(c.speed);
        const GameClockInUse inUse(clock);
        world.now = 50000;
        Ball ball(fixture.random);
        ball.Launch(fixture.random);
        ball.launchSpeed = 9;
        std::uint32_t flown = 0;
        while (ball.flying && ball.z > -551 && flown < 10000) {
            ++flown;
            ++world.now;
            const double before = ball.flightStopwatch.ElapsedSeconds();
            ball.Update(fixture.random);
            if (ball.flightStopwatch.ElapsedSeconds() < before)
                break;  // relaunched: it landed at this reading
        }
        EXPECT_EQ(flown, c.landsAfterMs) << c.speed << " %";
    }
}

}  // namespace
