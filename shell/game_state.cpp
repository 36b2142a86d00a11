// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_state.h"

#include "assets/sound_catalogue.h"
#include "common/action_code.h"
#include "common/random.h"
#include "shell/action_router.h"
#include "shell/game_objects.h"

namespace {

// Compares just what decides whether the window must be reopened; a different TextScale alone
// leaves it open.
bool SameMode(const DisplayModeState &a, const DisplayModeState &b)
{
    return a.ResolutionIndex == b.ResolutionIndex && a.ColourDepthIndex == b.ColourDepthIndex &&
           a.FullScreen == b.FullScreen;
}

}  // namespace

GameState SaveGameState()
{
    // Dereferences the balls, shot, player and sounds, so start-up must have made them all.
    return {*Game.balls,
            *Game.shot,
            *Game.player,
            Flags,
            Input,
            Game.scene,
            Game.song,
            RandomState(),
            Game.sounds->Timeline(),
            DisplayMode,
            Game.steadySteps};
}

void RestoreGameState(const GameState &state)
{
    if (!SameMode(state.display, DisplayMode)) {
        // The mode is replaced between closing and opening, so the new window comes up in the kept
        // mode.
        RunAction(Code::ActDestroyWindow);
        DisplayMode = state.display;
        RunAction(Code::ActCreateWindow);
    }
    *Game.balls = state.balls;
    *Game.shot = state.shot;
    *Game.player = state.player;
    Flags = state.flags;
    Input = state.input;
    // Follows the reopening, which marks the scene through WindowOpened; restored earlier, the
    // kept scene would carry that mark.
    Game.scene = state.scene;
    Game.song = state.song;
    SeedRandom(state.random);
    Game.sounds->RestoreTimeline(state.sounds);
    Game.steadySteps = state.steadySteps;
}
