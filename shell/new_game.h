// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "shell/game_objects.h"

// The new-game action (F4). Stops the intro and the story, plays the current
// song and keeps it repeating, and launches every ball. It does not release
// itself: while F4 is held it relaunches every ball each frame; the score,
// the player and the song stay as they are. Always true.
bool ActNewGame(GameObjects &game);
