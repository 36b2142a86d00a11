// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// The frames a run has started and the span of its clock readings. The
// outside gate keeps one for the run (what the game returns at its end); a
// playback keeps its own to pace by, and the demo reader one over a file's
// records. Reset by whoever owns it at the start of a run.
struct RunTally {
    std::uint32_t frames = 0;
    bool clocked = false;
    std::uint32_t firstClock = 0;
    std::uint32_t lastClock = 0;

    void Frame() { ++frames; }
    void Clock(std::uint32_t reading)
    {
        if (!clocked)
            firstClock = reading;
        clocked = true;
        lastClock = reading;
    }
    // Game time: milliseconds from the first reading to the last, across a wrap.
    std::uint32_t GameMilliseconds() const { return lastClock - firstClock; }
};
