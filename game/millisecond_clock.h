// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The system's millisecond counter, the time base of every Stopwatch: an
// unsigned 32-bit count of milliseconds that wraps to 0 every 2^32 ms.
// A clock is a plain function so tests can hand a Stopwatch one they set.
using MillisecondClock = std::uint32_t (*)();

// Milliseconds on the platform's monotonic counter, reduced modulo 2^32,
// read through the outside gate (the platform's own when the gate holds
// none) and counted in its tally. Implemented in system_clock.cpp; safe to
// call before any window exists.
std::uint32_t SystemMilliseconds();

// The platform's counter itself.
std::uint32_t PlatformMilliseconds();
