// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"
#include "common/virtual_keys.h"
#include "shell/action_router.h"
#include "shell/frame_loop.h"

#include <gtest/gtest.h>

namespace {

// No window: no message ever waits, and a frame starts whenever the loop asks.
class NoWindowWorld final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return 0; }
    std::int64_t Calendar() override { return 0; }
    bool PeekMessage(ws::WindowMessage &) override { return false; }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return true; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return 0; }
    bool StepsSteadily(StepPace, bool) override { return false; }
};

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override { game.input.ResetKeyMap(); }

    GameObjects game;  // none of the objects made: no game action runs
    NoWindowWorld world;
    GateOpening opening{world};
};

TEST_F(RouterTest, QuitIsOneShotAndStopsTheLoop)
{
    game.input.HoldAction(Code::ActQuit);
    EXPECT_TRUE(RunHeldActions(game));
    EXPECT_FALSE(game.flags.Running);
    EXPECT_EQ(game.input.HeldActions[0], NoAction);
}

TEST_F(RouterTest, CodesWithoutAnActionDoNothingAndStayHeld)
{
    for (ActionCode code : {NoAction, ActionCode{'G'}, ActionCode{299}, ActionCode{700}, ActionCode{-3}})
        EXPECT_TRUE(RunAction(game, code)) << code;
    game.input.HoldAction('G');
    EXPECT_TRUE(RunHeldActions(game));
    EXPECT_TRUE(RunHeldActions(game));
    EXPECT_EQ(game.input.HeldActions[0], 'G');
    EXPECT_TRUE(game.flags.Running);
}

TEST_F(RouterTest, TheLoopEndsOnQuitAfterFinishingTheFrame)
{
    int frames = 0;
    DrawFrame = [&](const FrameView &) { ++frames; };
    game.input.HoldAction(Code::ActQuit);
    EXPECT_TRUE(RunFrameLoop(game));
    DrawFrame = nullptr;
    EXPECT_EQ(frames, 1);
}

TEST_F(RouterTest, EveryFrameStartsWithWalkedThisFrameCleared)
{
    bool walkedSeen = true;
    DrawFrame = [&](const FrameView &) {
        walkedSeen = game.flags.WalkedThisFrame;
        game.flags.Running = false;
    };
    game.flags.WalkedThisFrame = true;
    RunFrameLoop(game);
    DrawFrame = nullptr;
    EXPECT_FALSE(walkedSeen);
}

}  // namespace
