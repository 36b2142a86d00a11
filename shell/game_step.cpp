// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/game_step.h"

void StepGame(GameObjects &game)
{
    game.player->Advance(*game.balls);
    StepScene(game.scene, *game.balls, *game.shot, *game.player);
}
