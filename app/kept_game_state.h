// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/playback.h"

// Lets `playback` go back in its demo: what it keeps between two frames and
// puts back is the game's state (shell/game_state.h).
void KeepGameStateFor(PlaybackOptions &playback);
