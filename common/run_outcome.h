// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// How a run ended: the player quit (Escape, the window closed, a playback
// stopped), a ball reached the player, or the score went above 100.
enum class Ending : std::uint8_t { Quit = 0, Lost = 1, Won = 2 };

// What the game returns when a run ends, for the run mode that started it.
struct RunOutcome {
    int exitCode = 0;  // 0 after quitting, closing the window or the end of a game; 1: no window opened
    std::int32_t score = 0;
    Ending ending = Ending::Quit;
    std::uint32_t frames = 0;            // frames started
    std::uint32_t gameMilliseconds = 0;  // from the first clock reading to the last
};
