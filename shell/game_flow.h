// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "common/run_outcome.h"
#include "shell/game_objects.h"
#include "shell/game_options.h"
#include "shell/settings.h"

#include <functional>

// The whole run of the game: start-up, the frame loop, shutdown, with
// `settings` in effect (the player's, a demo's, or the defaults) and `world`
// standing in the outside gate for the run (it leaves with it); its frames
// and game time are the gate's tally. Returns how the run ended; its exit
// code is 1 when the window could not be opened. Default options and
// settings give the game exactly as it is without any. The run makes its
// game's state afresh and owns it; `madeObjects`, when given, is handed the
// run's objects once start-up has made them, before the first frame, for
// what watches or keeps the game during the run: they live until RunGame
// returns.
RunOutcome RunGame(OutsideWorld &world, const GameOptions &options, const PlayerSettings &settings,
                   const std::function<void(GameObjects &)> &madeObjects = {});
