// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/random.h"

#include <gtest/gtest.h>

// The first outputs of the generator from seed 1 are those of the classic
// 15-bit LCG (214013, 2531011): 41, 18467, 6334, 26500, 19169, ...
TEST(RandomBelow, ReplaysTheClassicSequenceFromSeedOne)
{
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    // A 15-bit output is below 32768, so the modulo leaves it unchanged.
    for (int value : expected)
        EXPECT_EQ(RandomBelow(32768), static_cast<float>(value));
}

TEST(RandomBelow, TakesTheValueModuloN)
{
    SeedRandom(1);
    // Each call draws the next output whatever n is: 41 % 40 = 1, then 18467 % 1000 = 467, then
    // 6334 % 9 = 7.
    EXPECT_EQ(RandomBelow(40), 41 % 40);
    EXPECT_EQ(RandomBelow(1000), 18467 % 1000);
    EXPECT_EQ(RandomBelow(9), 6334 % 9);
    EXPECT_EQ(RandomBelow(1), 0.0f);
}

TEST(RandomBelow, ReseedingRestartsTheSequence)
{
    SeedRandom(12345);
    const float first = RandomBelow(32768);
    const float second = RandomBelow(32768);
    // Without seeding again, the next draws would be the third and fourth of the sequence.
    SeedRandom(12345);
    EXPECT_EQ(RandomBelow(32768), first);
    EXPECT_EQ(RandomBelow(32768), second);
}
