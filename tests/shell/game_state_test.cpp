// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_objects.h"
#include "shell/kept_game.h"
#include "tests/support/live_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Complete objects, as start-up leaves them; the bank's stays for the process.
struct KeptGameTest : ::testing::Test {
    KeptGameTest()
    {
        game.balls.emplace(game.random);
        game.shot.emplace();
        game.sounds = &GameSounds.emplace();
        game.player.emplace();
    }

    const LiveGate gate;  // the objects' stopwatches read the clock
    GameObjects game;
};

// A steady game's kept state holds its step schedule: put back, the next
// frame takes the steps it took after the state was kept, whatever ran in
// between; a state kept a step a frame goes on a step a frame.
TEST_F(KeptGameTest, PutsBackTheStepScheduleWithTheGame)
{
    StepSchedule partway(1000);
    partway.StepsAt(1010);  // 0.6 of a step owed
    struct Case {
        const char *what;
        std::optional<StepSchedule> kept;
    };
    const Case cases[] = {{"steady", partway}, {"a step a frame", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        game.steadySteps = c.kept;
        const KeptGame kept = KeepGame(game);
        game.steadySteps.emplace(5000);  // ran on since, at later readings
        game.steadySteps->StepsAt(5100);
        PutBackGame(game, kept);
        ASSERT_EQ(game.steadySteps.has_value(), c.kept.has_value());
        if (!c.kept)
            continue;
        EXPECT_EQ(game.steadySteps->StepsAt(1030), 1);  // 20 ms on: 1.8 steps owed
        EXPECT_DOUBLE_EQ(game.steadySteps->Fraction(), 0.8);
    }
}

// What the frames after a kept state draw from the generator, the flags they
// test and the actions they run come back with it: put back, the same draws
// follow.
TEST_F(KeptGameTest, PutsBackTheGeneratorTheFlagsAndTheHeldActions)
{
    game.flags.GameStarted = true;
    game.input.HoldAction(Code::ActForward);
    game.song = 3;
    const KeptGame kept = KeepGame(game);
    std::vector<float> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(game.random.Below(1000));
    game.flags.GameOver = true;
    game.input.ReleaseAction(Code::ActForward);
    game.song = 5;

    PutBackGame(game, kept);
    for (float draw : draws)
        EXPECT_EQ(game.random.Below(1000), draw);
    EXPECT_TRUE(game.flags.GameStarted);
    EXPECT_FALSE(game.flags.GameOver);
    EXPECT_EQ(game.input.HeldActions[0], Code::ActForward);
    EXPECT_EQ(game.song, 3);
    EXPECT_EQ(game.sounds, &*GameSounds) << "the bank is the device's, not the state's";
}

}  // namespace
