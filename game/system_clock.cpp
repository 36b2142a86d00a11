#include "game/millisecond_clock.h"

#include <SDL.h>

// Constant-initialised, so stopwatches made when the program loads read it too.
MillisecondClock ClockGate = PlatformMilliseconds;

std::uint32_t SystemMilliseconds()
{
    return ClockGate();
}

std::uint32_t PlatformMilliseconds()
{
    // SDL_GetTicks is a 32-bit millisecond count that wraps like the old
    // system timer, and it starts its own counter on first use.
    return SDL_GetTicks();
}
