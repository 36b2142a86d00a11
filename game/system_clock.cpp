#include "game/millisecond_clock.h"

#include <SDL.h>

std::uint32_t SystemMilliseconds()
{
    // SDL_GetTicks is a 32-bit millisecond count that wraps like the old
    // system timer, and it starts its own counter on first use.
    return SDL_GetTicks();
}
