// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/random.h"

#include <gtest/gtest.h>

// The first outputs of the generator from seed 1 are those of the classic
// 15-bit LCG (214013, 2531011): 41, 18467, 6334, 26500, 19169, ...
TEST(RandomGenerator, ReplaysTheClassicSequenceFromSeedOne)
{
    RandomGenerator random;  // state 1, the fixed start
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(random.Below(32768), static_cast<float>(value));
}

TEST(RandomGenerator, TakesTheValueModuloN)
{
    RandomGenerator random(1);
    EXPECT_EQ(random.Below(40), 41 % 40);
    EXPECT_EQ(random.Below(1000), 18467 % 1000);
    EXPECT_EQ(random.Below(9), 6334 % 9);
    EXPECT_EQ(random.Below(1), 0.0f);
}

// A generator made from another's state, or copied from it, goes on as it
// does: a kept state replays the same draws.
TEST(RandomGenerator, ItsStateAndItsCopiesReplayTheSequence)
{
    RandomGenerator random(12345);
    random.Below(32768);
    RandomGenerator fromState(random.State());
    RandomGenerator copy = random;
    const float first = random.Below(32768);
    const float second = random.Below(32768);
    for (RandomGenerator *replay : {&fromState, &copy}) {
        EXPECT_EQ(replay->Below(32768), first);
        EXPECT_EQ(replay->Below(32768), second);
    }
}
