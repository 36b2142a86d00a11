// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/gun_sway.h"

#include <gtest/gtest.h>

#include <vector>

// The offsets stay where they are while the player stands, instead of returning to zero: after one
// walked step to -0.00035 and 0.0003, a call with false leaves both in place.
TEST(SwayGun, StandsStillUnlessThePlayerWalked)
{
    GunSway sway;
    SwayGun(sway, false);
    EXPECT_EQ(sway.GunOffsetX, 0.0);
    EXPECT_EQ(sway.GunOffsetY, 0.0);
    SwayGun(sway, true);
    EXPECT_DOUBLE_EQ(sway.GunOffsetX, -0.00035);
    EXPECT_DOUBLE_EQ(sway.GunOffsetY, 0.0003);
    SwayGun(sway, false);
    EXPECT_DOUBLE_EQ(sway.GunOffsetX, -0.00035);
    EXPECT_DOUBLE_EQ(sway.GunOffsetY, 0.0003);
}

// Walking steadily from the start, the frames in which each swing turns
// round, and the periods from then on.
TEST(SwayGun, TurnsAtTheBoundsWithFixedPeriods)
{
    GunSway sway;
    std::vector<int> upTurns, downTurns, rightTurns, leftTurns;
    for (int frame = 1; frame <= 3000; ++frame) {
        // SwayGun changes the state in place, so a copy from before the call is needed to see in
        // which frame a direction flag flipped.
        const GunSway before = sway;
        SwayGun(sway, true);
        if (before.GunSwingUp && !sway.GunSwingUp) {
            upTurns.push_back(frame);
            EXPECT_LE(sway.GunOffsetY, 0.01) << "steps back in the frame it passed the bound";
        }
        if (!before.GunSwingUp && sway.GunSwingUp)
            downTurns.push_back(frame);
        if (before.GunSwingLeft && !sway.GunSwingLeft) {
            leftTurns.push_back(frame);
            EXPECT_GE(sway.GunOffsetX, -0.02);
        }
        if (!before.GunSwingLeft && sway.GunSwingLeft)
            rightTurns.push_back(frame);
    }
    ASSERT_FALSE(upTurns.empty() || downTurns.empty() || leftTurns.empty() || rightTurns.empty());
    // Steps of 0.0003 reach 0.0099 in frame 33 and 0.0102 in frame 34, the first value past 0.01.
    // Sideways, 58 steps of 0.00035 make 0.0203, the first past 0.02.
    EXPECT_EQ(upTurns[0], 34);
    EXPECT_EQ(downTurns[0], 101);
    EXPECT_EQ(leftTurns[0], 58);
    EXPECT_EQ(rightTurns[0], 173);

    struct Series {
        const std::vector<int> &turns;
        int period;
    };
    // The two halves of a period differ by one frame: 67 down from frame 34 to 101, then 68 up to
    // 169, 135 together. Sideways, 115 and 116 make 231.
    const Series series[] = {{upTurns, 135}, {downTurns, 135}, {leftTurns, 231}, {rightTurns, 231}};
    for (const Series &s : series) {
        ASSERT_GE(s.turns.size(), 10u);
        for (std::size_t k = 1; k < s.turns.size(); ++k)
            EXPECT_EQ(s.turns[k] - s.turns[k - 1], s.period) << "turn " << k;
    }
}
