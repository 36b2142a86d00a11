// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <cstdint>

// A millisecond counter, the time base of every Stopwatch: an unsigned
// 32-bit count of milliseconds that wraps to 0 every 2^32 ms. The game's is
// SystemMilliseconds, read through the outside gate (common/outside_gate.h).
// A clock is a plain function so tests can hand a Stopwatch one they set.
using MillisecondClock = std::uint32_t (*)();
