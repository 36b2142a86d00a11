// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/window_system.h"
#include "shell/game_state.h"

#include <functional>

// Turns one window message into changes of `game`'s flags and held actions;
// all real work waits for the next frame. Keys go through the key map (auto-repeat adds
// nothing), the left button holds the fire action, a pad's controls hold and
// let go of their actions directly, and pointer motion turns and tilts the
// player directly, as do a pad's Look messages.
void WindowProcedure(GameState &game, const ws::WindowMessage &message);

// Receives mouse and pad look in degrees (right and down positive). Bound by
// start-up once the player exists; until then motion is ignored.
extern std::function<void(double turn, double look)> MouseLook;

// How pointer motion becomes look: pixels per degree, and whether moving
// the pointer up looks down. Set once at start-up; pads' Look messages come
// in degrees already and are left alone.
struct MouseFeel {
    double pixelsPerDegree = 8.0;
    bool invertLook = false;
};
extern MouseFeel Mouse;
