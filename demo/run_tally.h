#pragma once
#include <cstdint>

// The frames a run has taken and the span of its clock readings, counted at
// the input gates by whoever stands in them (and by the demo reader over a
// file's records). It lives for one run.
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
