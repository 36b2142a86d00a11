// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string_view>

#include "common/virtual_keys.h"

// The names players give keys in the settings file: SDL's own key names
// ("F7", "W", "Space", "Left", "Left Shift", "Keypad 4", ";"), matched
// without regard to case, as SDL matches them.

// The virtual-key code the window system gives the named key, or 0 when no
// key of that name reaches the game. One table serves both: the name goes
// through SDL's key-from-name, then the same translation as a key event.
int VirtualKeyForName(std::string_view name);
