// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/playback.h"
#include "shell/game_objects.h"

#include <functional>

// Lets `playback` go back in its demo: what it keeps between two frames and
// puts back is the game of the run it plays into (shell/kept_game.h), and
// what it reads the marks of the viewer's bar from is that game too. The
// returned call, handed to RunGame as its `madeObjects`, tells the playback
// which run that is; both must be used with the same run.
std::function<void(GameObjects &)> KeepGameStateFor(PlaybackOptions &playback);
