// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/player_script.h"

#include "bench/long_demo.h"
#include "common/virtual_keys.h"
#include "game/ball.h"
#include "game/player.h"
#include "tests/game/fake_clock.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using Kind = ws::WindowMessage::Kind;

struct PlayerScriptTest : GameObjectsFixture, ::testing::Test {};
}  // namespace

// A key left down would walk or turn the player for the rest of the demo.
TEST_F(PlayerScriptTest, EveryKeyComesUpWithinACycleAndEscapeEndsTheRun)
{
    constexpr std::uint32_t Frames = 3 * PlayerCycleFrames + 7;
    std::map<int, std::uint32_t> downSince;
    for (std::uint32_t frame = 0; frame < Frames; ++frame) {
        for (const ws::WindowMessage &message : PlayerMessagesBefore(frame, Frames)) {
            ASSERT_NE(message.key, VkEscape) << "frame " << frame;
            if (message.kind == Kind::KeyDown) {
                EXPECT_TRUE(downSince.emplace(message.key, frame).second) << "key " << message.key << " frame " << frame;
            }
            if (message.kind == Kind::KeyUp) {
                ASSERT_EQ(downSince.count(message.key), 1u) << "key " << message.key << " frame " << frame;
                downSince.erase(message.key);
            }
        }
        for (const auto &[key, since] : downSince)
            EXPECT_LT(frame - since, PlayerCycleFrames) << "key " << key;
    }
    const auto last = PlayerMessagesBefore(Frames, Frames);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].kind, Kind::KeyDown);
    EXPECT_EQ(last[0].key, VkEscape);
}

// F4 launches every ball again from the far side; until the next press no
// ball may come low enough to touch a player at the top of his jump, or the
// ten-minute game ends early.
TEST_F(PlayerScriptTest, NoBallComesWithinReachBetweenTwoNewGames)
{
    constexpr std::uint32_t Between = NewGameEveryFrames * LongDemoFrameMilliseconds;
    constexpr double BallHalfSize = 15;
    Player player(FakeClock);
    player.Jump();
    const BallTable none(random, FakeClock);
    double highestEye = 0;
    for (FakeNow = 0; FakeNow <= 2000; FakeNow += 4) {
        player.Advance(none, flags);
        highestEye = std::max(highestEye, -player.Y());
    }
    ASSERT_GT(highestEye, 6.5);  // the jump rose above standing

    for (int launchSpeed = 5; launchSpeed <= 13; ++launchSpeed) {  // every speed Launch draws
        FakeNow = 0;
        Ball ball(random, FakeClock);
        ball.Launch(random);
        ball.launchSpeed = launchSpeed;
        for (FakeNow = 0; FakeNow <= Between; FakeNow += 4) {
            ball.Update(random);
            EXPECT_GT(ball.y - BallHalfSize, highestEye) << "launch speed " << launchSpeed << " at " << FakeNow << " ms";
        }
    }
}
