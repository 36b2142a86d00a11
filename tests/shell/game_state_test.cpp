// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_objects.h"
#include "shell/game_state.h"
#include "tests/support/live_world.h"

#include <gtest/gtest.h>

namespace {

// A steady game's kept state holds its step schedule: put back, the next
// frame takes the steps it took after the state was kept, whatever ran in
// between; a state kept a step a frame goes on a step a frame.
TEST(GameState, PutsBackTheStepScheduleWithTheGame)
{
    const LiveGate gate;  // the objects' stopwatches read the clock
    Game.balls.emplace();
    Game.shot.emplace();
    Game.sounds.emplace();
    Game.player.emplace();
    StepSchedule partway(1000);
    partway.StepsAt(1010);  // 0.6 of a step owed
    struct Case {
        const char *what;
        std::optional<StepSchedule> kept;
    };
    const Case cases[] = {{"steady", partway}, {"a step a frame", std::nullopt}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Game.steadySteps = c.kept;
        const GameState state = SaveGameState();
        Game.steadySteps.emplace(5000);  // ran on since, at later readings
        Game.steadySteps->StepsAt(5100);
        RestoreGameState(state);
        ASSERT_EQ(Game.steadySteps.has_value(), c.kept.has_value());
        if (!c.kept)
            continue;
        EXPECT_EQ(Game.steadySteps->StepsAt(1030), 1);  // 20 ms on: 1.8 steps owed
        EXPECT_DOUBLE_EQ(Game.steadySteps->Fraction(), 0.8);
    }
    Game.steadySteps.reset();
    Game.player.reset();
    Game.sounds.reset();
    Game.shot.reset();
    Game.balls.reset();
}

}  // namespace
