// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

#include "game/millisecond_clock.h"

// Seconds since the last Reset, in the clock's whole milliseconds.
// Owners Reset it at their event, then once per frame Update and read
// ElapsedSeconds. Nothing to release; single thread only.
class Stopwatch {
public:
    // Starts at once, exactly as Reset does.
    explicit Stopwatch(MillisecondClock clock = GameMilliseconds);

    // Takes the clock as the new start, then updates from a second reading,
    // so the elapsed time right after is 0 or the milliseconds between the two.
    void Reset();
    // Elapsed = (reading - start) in unsigned 32-bit arithmetic, / 1000:
    // never negative, and unharmed by the clock wrapping in between.
    void Update();
    // The value of the last Update or Reset; does not read the clock.
    double ElapsedSeconds() const { return elapsedSeconds_; }
    // The elapsed time at `reading`, a reading taken elsewhere, without
    // reading the clock: never less than ElapsedSeconds, so a reading taken
    // before the last Update (or Reset) gives that.
    double ElapsedSecondsAt(std::uint32_t reading) const;

private:
    MillisecondClock clock_;
    std::uint32_t startTime_ = 0;  // clock reading at the last Reset, ms
    double elapsedSeconds_ = 0;
};
