// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/stopwatch.h"

#include <algorithm>

Stopwatch::Stopwatch(MillisecondClock clock) : clock_(clock)
{
    Reset();
}

void Stopwatch::Reset()
{
    startTime_ = clock_();
    Update();
}

void Stopwatch::Update()
{
    // Across the wrap, a start of 4294967290 and a reading of 4 give 10 ms, stored as 0.01.
    const std::uint32_t elapsedMs = clock_() - startTime_;  // wraps with the clock
    elapsedSeconds_ = static_cast<double>(elapsedMs) / 1000;
}

double Stopwatch::ElapsedSecondsAt(std::uint32_t reading) const
{
    // Signed: a reading from before the start comes out negative, not as a
    // wrapped clock.
    const auto sinceStart = static_cast<std::int32_t>(reading - startTime_);
    return std::max(elapsedSeconds_, static_cast<double>(sinceStart) / 1000);
}
