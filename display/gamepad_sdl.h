// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/window_system.h"

#include <SDL.h>

#include <deque>

// SDL's game controllers for the window-system stand-in (and only for it):
// opens pads as they come, turns their events into window messages through
// the PadBoard, closes them as they go.

namespace ws::pads {

// Starts SDL's game-controller support once for the process; pads already
// plugged in then arrive as events like any that come later.
void Start();
// Appends the messages a controller event makes; false (and nothing
// appended) when `event` is no controller's.
bool Translate(const SDL_Event &event, std::deque<WindowMessage> &out);
// The right sticks' turning since the previous call; false while every
// stick rests. Called once before each frame.
bool Look(WindowMessage &message);

}  // namespace ws::pads
