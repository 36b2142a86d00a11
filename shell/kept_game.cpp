// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/kept_game.h"

#include "common/action_code.h"
#include "shell/action_router.h"

namespace {

bool SameMode(const DisplayModeState &a, const DisplayModeState &b)
{
    return a.ResolutionIndex == b.ResolutionIndex && a.ColourDepthIndex == b.ColourDepthIndex &&
           a.FullScreen == b.FullScreen;
}

}  // namespace

KeptGame KeepGame(const GameObjects &game)
{
    return {game, game.sounds->Timeline(), DisplayMode};
}

void PutBackGame(GameObjects &game, const KeptGame &kept)
{
    if (!SameMode(kept.display, DisplayMode)) {
        // The window is destroyed while DisplayMode still holds the mode it was opened in, and
        // created once the kept mode stands there.
        RunAction(game, Code::ActDestroyWindow);
        DisplayMode = kept.display;
        RunAction(game, Code::ActCreateWindow);
    }
    // Assigns the GameState base alone, after the window actions, so anything they changed in it
    // is overwritten.
    static_cast<GameState &>(game) = kept.state;
    game.sounds->RestoreTimeline(kept.sounds);
}
