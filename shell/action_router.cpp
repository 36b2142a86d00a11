// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/action_router.h"

#include "assets/sound_catalogue.h"
#include "common/game_flags.h"
#include "common/held_actions.h"
#include "display/display.h"
#include "game/player_actions.h"
#include "game/shot_actions.h"
#include "shell/game_objects.h"
#include "shell/new_game.h"
#include "world/colour_scheme.h"
#include "world/screenshot.h"

namespace {

bool Quit()
{
    Flags.Running = false;
    Input.ReleaseAction(Code::ActQuit);
    return true;
}

// The actions on the game's objects, which exist from start-up on; before
// that these codes do nothing.
bool RunGameAction(ActionCode code, GameObjects &game)
{
    if (!game.Complete())
        return true;
    Player &player = *game.player;
    switch (code) {
    case Code::ActNewGame: return ActNewGame(game);
    case Code::ActForward: ActForward(player); break;
    case Code::ActBack: ActBack(player); break;
    case Code::ActStrafeLeft: ActStrafeLeft(player); break;
    case Code::ActStrafeRight: ActStrafeRight(player); break;
    case Code::ActTurnLeft: ActTurnLeft(player); break;
    case Code::ActTurnRight: ActTurnRight(player); break;
    case Code::ActLookUp: ActLookUp(player); break;
    case Code::ActLookDown: ActLookDown(player); break;
    case Code::ActJump: ActJump(player); break;
    case Code::ActFire: ActFire(*game.shot, player); break;
    case Code::ActIntroMusic: return ActIntroMusic(*game.sounds);
    case Code::ActPlaySong: return ActPlaySong(*game.sounds, game.song);
    case Code::ActNextSong: return ActNextSong(*game.sounds, game.song);
    case Code::ActPreviousSong: return ActPreviousSong(*game.sounds, game.song);
    default: break;
    }
    return true;
}

}  // namespace

bool RunAction(ActionCode code)
{
    switch (code) {
    case Code::ActQuit: return Quit();
    case Code::ActNextResolution: return ActNextResolution();
    case Code::ActNextColourDepth: return ActNextColourDepth();
    case Code::ActToggleFullScreen: return ActToggleFullScreen();
    case Code::ActCreateWindow: return ActCreateWindow();
    case Code::ActDestroyWindow: return ActDestroyWindow();
    case Code::ActScreenshot: return ActScreenshot();
    case Code::ActNextColourScheme: return ActNextColourScheme(Game.scene.scheme);
    default: return RunGameAction(code, Game);
    }
}
