// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"
#include "game/millisecond_clock.h"

#include <SDL.h>

std::uint32_t SystemMilliseconds()
{
    const std::uint32_t reading = Outside.calls.clock ? Outside.calls.clock() : PlatformMilliseconds();
    Outside.tally.Clock(reading);
    return reading;
}

std::uint32_t PlatformMilliseconds()
{
    // SDL_GetTicks is a 32-bit millisecond count that wraps like the old
    // system timer, and it starts its own counter on first use.
    return SDL_GetTicks();
}
