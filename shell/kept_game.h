// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_timeline.h"
#include "display/display_modes.h"
#include "shell/game_objects.h"

// A run's game kept between two frames, for a playback to go back in a demo:
// a copy of the game's state, with where the sounds stand and the display
// mode, which belong to the devices.
struct KeptGame {
    GameState state;
    SoundTimeline sounds;
    DisplayModeState display;
};

// Needs complete game objects (start-up has made them).
KeptGame KeepGame(const GameObjects &game);
// Puts `kept` back into `game`, so the frames that follow come out as they
// did after it was kept. A display mode other than the current one re-opens
// the window in it.
void PutBackGame(GameObjects &game, const KeptGame &kept);
