#pragma once
#include "display/window_system.h"

#include <functional>

// Turns one window message into flag and held-action changes; all real work
// waits for the next frame. Keys go through the key map (auto-repeat adds
// nothing), the left button holds the fire action, and pointer motion turns
// and tilts the player directly.
void WindowProcedure(const ws::WindowMessage &message);

// Receives mouse look in degrees (right and down positive), one eighth of a
// degree per pixel. Bound by start-up once the player exists; until then
// motion is ignored.
extern std::function<void(double turn, double look)> MouseLook;
