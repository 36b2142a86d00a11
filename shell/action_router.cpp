// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/action_router.h"

#include "assets/sound_catalogue.h"
#include "display/display.h"
#include "game/player_actions.h"
#include "game/shot_actions.h"
#include "shell/new_game.h"
#include "world/colour_scheme.h"
#include "world/screenshot.h"

namespace {

// Dispatches an action code to the function that carries it out. RunAction first takes the codes
// that need no player, shot or sounds, such as quitting and display changes, so they work before
// the game's objects exist; the rest go on to RunGameAction. The result is passed up from the
// functions that return one and is true for the others.
bool Quit(GameState &game)
{
    // Only the flag tells of the quit; the true returned below does not.
    game.flags.Running = false;
    game.input.ReleaseAction(Code::ActQuit);
    return true;
}

// The actions on the game's objects, which exist from start-up on; before
// that these codes do nothing.
bool RunGameAction(ActionCode code, GameObjects &game)
{
    // Must come before player, shot and sounds are dereferenced below. The code is dropped with
    // true, since nothing has failed.
    if (!game.Complete())
        return true;
    Player &player = *game.player;
    switch (code) {
    case Code::ActNewGame: return ActNewGame(game);
    case Code::ActForward: ActForward(player, game.flags); break;
    case Code::ActBack: ActBack(player, game.flags); break;
    case Code::ActStrafeLeft: ActStrafeLeft(player, game.flags); break;
    case Code::ActStrafeRight: ActStrafeRight(player, game.flags); break;
    case Code::ActTurnLeft: ActTurnLeft(player); break;
    case Code::ActTurnRight: ActTurnRight(player); break;
    case Code::ActLookUp: ActLookUp(player); break;
    case Code::ActLookDown: ActLookDown(player); break;
    case Code::ActJump: ActJump(player); break;
    case Code::ActFire: ActFire(*game.shot, player); break;
    case Code::ActIntroMusic: return ActIntroMusic(*game.sounds);
    case Code::ActPlaySong: return ActPlaySong(*game.sounds, game.song);
    case Code::ActNextSong: return ActNextSong(*game.sounds, game.song, game.flags, game.input);
    case Code::ActPreviousSong: return ActPreviousSong(*game.sounds, game.song, game.flags, game.input);
    default: break;
    }
    // Movement, jumping and firing give no result, so they break to here and count as success, as
    // does a code neither switch knows.
    return true;
}

}  // namespace

bool RunAction(GameObjects &game, ActionCode code)
{
    switch (code) {
    case Code::ActQuit: return Quit(game);
    case Code::ActNextResolution: return ActNextResolution(game.input);
    case Code::ActNextColourDepth: return ActNextColourDepth(game.input);
    case Code::ActToggleFullScreen: return ActToggleFullScreen(game.input);
    case Code::ActCreateWindow: return ActCreateWindow();
    case Code::ActDestroyWindow: return ActDestroyWindow();
    case Code::ActScreenshot: return ActScreenshot();
    case Code::ActNextColourScheme: return ActNextColourScheme(game.scene.scheme, game.input);
    default: return RunGameAction(code, game);
    }
}
