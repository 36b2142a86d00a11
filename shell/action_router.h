// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"
#include "shell/game_objects.h"

// Runs one action code on the run's `game`: the master table's codes run
// their action and return its result (false only when a display action
// failed to open the window); any other code, 0 and key codes below 256
// included, does nothing and returns true.
bool RunAction(GameObjects &game, ActionCode code);
