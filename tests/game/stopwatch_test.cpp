// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/stopwatch.h"

#include <gtest/gtest.h>

#include "tests/game/fake_clock.h"

TEST(Stopwatch, MovesOnlyOnUpdate)
{
    FakeNow = 1000;
    Stopwatch watch(FakeClock);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);

    FakeNow = 1250;
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
    watch.Update();
    EXPECT_EQ(watch.ElapsedSeconds(), 0.25);
    FakeNow = 9000;
    EXPECT_EQ(watch.ElapsedSeconds(), 0.25);

    watch.Reset();
    EXPECT_EQ(watch.ElapsedSeconds(), 0.0);
    FakeNow = 9016;
    watch.Update();
    EXPECT_EQ(watch.ElapsedSeconds(), 0.016);
}

TEST(Stopwatch, CountsInUnsignedThirtyTwoBitMilliseconds)
{
    struct Case {
        std::uint32_t start, now;
        double seconds;
    };
    const Case cases[] = {
        {0xFFFFFFFAu, 10, 0.016},              // 6 ms before the wrap, 10 after
        {0xFFFFFFFFu, 0, 0.001},
        {500, 499, 4294967.295},               // a clock step back reads as a long wait, never negative
        {0, 0xFFFFFFFFu, 4294967.295},
        {7, 7, 0.0},
    };
    for (const Case &c : cases) {
        FakeNow = c.start;
        Stopwatch watch(FakeClock);
        FakeNow = c.now;
        watch.Update();
        EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), c.seconds) << c.start << " -> " << c.now;
    }
}

namespace {
std::uint32_t TickingNow = 0;
std::uint32_t TickingClock() { return TickingNow++; }  // one millisecond per reading
}  // namespace

TEST(Stopwatch, ResetReadsTheClockTwice)
{
    TickingNow = 100;
    Stopwatch watch(TickingClock);
    EXPECT_EQ(watch.ElapsedSeconds(), 0.001);  // the second reading, one tick later
}
