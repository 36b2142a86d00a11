// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/new_game.h"

#include "assets/sound_catalogue.h"

bool ActNewGame(GameObjects &game)
{
    game.input.ReleaseAction(Code::ActIntroMusic);
    game.sounds->Stop(IntroSlot);
    game.sounds->Stop(StorySlot);
    game.sounds->Play(game.song, false);
    game.input.HoldAction(Code::ActPlaySong);
    game.flags.GameStarted = true;
    // Each launch is handed the same game.random, so changing the order of the balls can change
    // how each one starts.
    for (Ball &ball : *game.balls)
        ball.Launch(game.random);
    return true;
}
