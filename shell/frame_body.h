// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "shell/game_objects.h"
#include "shell/hud_layout.h"  // the heads-up display's texts

// One frame after the held actions: the game's step (shell/game_step.h)
// unless the view says the frame takes none, shown or not, so unseen frames
// cannot drift from seen ones. Shown, its picture follows, which only reads
// the game: the camera, the world scene, the texts in the colour scheme's
// complementary colour, the story's caption and the view's time bar over them, at the place
// between steps the view gives at the steady pace. Then the end of the game
// when it is over, unless the view's playback holds it or gives it way (the
// game then goes on, as it does from a quit given way), and the presentation
// of a shown frame; at the steady pace each further picture the view asks
// for follows, presented in turn. Needs the game window's GL context and
// complete objects.
void RunGameFrame(GameObjects &game, const FrameView &view);

// The texts over the scene: the new-game hint before a game has started;
// afterwards the song-list hints, the crosshair and the score.
void DrawHud(const Player &player, bool gameStarted);
