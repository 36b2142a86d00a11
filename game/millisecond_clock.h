// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "game/game_clock.h"

#include <cstdint>

// A millisecond counter, the time base of every Stopwatch: an unsigned
// 32-bit count of milliseconds that wraps to 0 every 2^32 ms. The game's is
// GameMilliseconds (game/game_clock.h): the clock read through the outside
// gate (common/outside_gate.h), at the game's speed.
// A clock is a plain function so tests can hand a Stopwatch one they set.
using MillisecondClock = std::uint32_t (*)();
