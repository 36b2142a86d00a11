// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/new_game.h"

#include "assets/sound_catalogue.h"
#include "common/game_flags.h"
#include "common/held_actions.h"

bool ActNewGame(GameObjects &game)
{
    Input.ReleaseAction(Code::ActIntroMusic);
    game.sounds->Stop(IntroSlot);
    game.sounds->Stop(StorySlot);
    game.sounds->Play(game.song, false);
    Input.HoldAction(Code::ActPlaySong);
    Flags.GameStarted = true;
    for (Ball &ball : *game.balls)
        ball.Launch();
    return true;
}
