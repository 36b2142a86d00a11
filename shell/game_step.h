// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "shell/game_state.h"

// One step of the game, after the frame's held actions, the same whether the
// frame is shown or not: the player's step (jump, contact, landing, bounds),
// then the world's (world/scene_step.h). It makes the clock readings, sound
// requests and random draws of the frame's logic, in their order, and leaves
// in `game` everything its picture reads. Needs complete objects and no GL
// context.
void StepGame(GameState &game);
