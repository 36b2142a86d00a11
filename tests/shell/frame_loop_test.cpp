// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"
#include "common/virtual_keys.h"
#include "shell/action_router.h"
#include "shell/frame_loop.h"
#include "shell/game_step.h"
#include "tests/support/set_clock_world.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override { game.input.ResetKeyMap(); }

    GameObjects game;  // none of the objects made: no game action runs
    SetClockWorld world;
    // Declared after world because it is built on a reference to it; members are destroyed in
    // reverse order, so the opening ends before the world does.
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

// A game at `speed` on `world`'s clock, its objects made and its steps
// started as start-up does, W held.
struct WalkingGame {
    WalkingGame(SetClockWorld &world, int speed) : opening(world)
    {
        game.clock = GameClock(speed);
        game.balls.emplace(game.random);
        game.shot.emplace();
        game.sounds = &GameSounds.emplace();
        game.player.emplace();
        game.input.ResetKeyMap();
        game.flags.GameStarted = true;
        StartSteps(game, StepPace::Auto, true);
        game.input.HoldAction(Code::ActForward);
    }
    // Runs `frames` frames, each frame's last step taken as the frame body
    // takes it, and hands each frame's view to `seen`.
    void RunFrames(int frames, const std::function<void(const FrameView &)> &seen = {})
    {
        int run = 0;
        DrawFrame = [&](const FrameView &view) {
            if (view.stepped)
                StepGame(game);
            if (seen)
                seen(view);
            game.flags.Running = ++run < frames;
        };
        EXPECT_TRUE(RunFrameLoop(game));
        DrawFrame = nullptr;
    }

    GateOpening opening;
    GameObjects game;
    GameClockInUse clockInUse{game.clock};
};

// A held W walks a unit a step. A second of frames 50 ms apart walks 20
// units a step a frame, 60 at the steady pace; a slowed game walks 60 a
// second of its own time, steadily whatever the display says.
TEST(StepsTest, ASlowedGameStepsSixtyTimesASecondOfItsOwnTime)
{
    struct Case {
        int speed;
        bool steadyDisplay;
        double walked;
    };
    const Case cases[] = {{100, false, 20}, {100, true, 60}, {60, false, 36}, {60, true, 36}, {50, false, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " %, " << (c.steadyDisplay ? "steady" : "a step a frame"));
        SetClockWorld world;
        world.now = 0xFFFFFE00u;  // the clock wraps on the way
        world.frameMs = 50;
        world.steady = c.steadyDisplay;
        WalkingGame walking(world, c.speed);
        walking.RunFrames(20);
        EXPECT_DOUBLE_EQ(walking.game.player->Z(), c.walked);
    }
}

// At 60 % from the clock's 0, a frame at 50 is at 30 of the game's time: a
// step taken, 0.8 of the next owed. A picture the frame is drawn again at,
// at 75 (45 of the game's), lies 1.7 steps on; it keeps the gate's reading,
// at which a video presents it.
TEST(StepsTest, PicturesOfASlowedGameLieBetweenStepsByItsOwnTime)
{
    SetClockWorld world;
    world.frameMs = 50;
    world.alsoShownAfter = {25};
    WalkingGame walking(world, 60);
    FrameView first;
    walking.RunFrames(1, [&first](const FrameView &view) { first = view; });
    ASSERT_TRUE(first.between);
    EXPECT_DOUBLE_EQ(first.between->fraction, 0.8);
    EXPECT_EQ(first.between->reading, 50u);
    ASSERT_EQ(first.alsoShown.size(), 1u);
    EXPECT_DOUBLE_EQ(first.alsoShown[0].fraction, 1.7);
    EXPECT_EQ(first.alsoShown[0].reading, 75u);
}

}  // namespace
