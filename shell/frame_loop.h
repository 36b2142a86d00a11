// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "shell/game_objects.h"

#include <functional>

// The frame body, supplied by start-up; a frame that is shown ends with the
// buffer swap, one that is not only runs the game's step. Empty until
// supplied.
extern std::function<void(const FrameView &view)> DrawFrame;

// Takes one window message per turn and, when none is waiting and the window
// is not minimised, runs a frame: tells the outside gate it starts (whose
// answer says whether its sounds are heard and whether DrawFrame shows it),
// then runs every held action once in slot order, then DrawFrame; a steady
// game runs the held actions before each of the frame's steps, and none in
// a frame drawn between steps. Never
// sleeps. Returns when `game.flags.Running` clears (true) or at
// once when an action failed to open the window (false; that failure has
// already been reported and released).
bool RunFrameLoop(GameObjects &game);

// Decides how `game`'s steps follow the clock, once a run, right after the
// seed: steadily, counted from now on the game's clock, where the gate says
// the display takes steady steps at `pace` with `vsync` (the gate is asked
// at every speed, so a recording holds its answer) or the game is slowed,
// whose steps would otherwise go at the display's rate, not the game's
// speed; one a frame otherwise.
void StartSteps(GameState &game, StepPace pace, bool vsync);

// One frame's pass over `game`'s held-action slots, reading each slot only
// when the pass reaches it. False as soon as an action fails.
bool RunHeldActions(GameObjects &game);
