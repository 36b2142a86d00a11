// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_step.h"

// Advances the player first, so the scene steps from the player and flags that leaves.
void StepGame(GameState &game)
{
    game.player->Advance(*game.balls, game.flags);
    StepScene(game.scene, *game.balls, *game.shot, *game.player, game.flags, game.random);
}
