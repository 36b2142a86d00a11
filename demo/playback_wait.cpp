// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/playback_wait.h"

#include <algorithm>

// Spends real time through the clock, sleep and stop calls it is given. The first reading after
// construction, a restart or a speed change fixes the start that DueAt measures from; Pace then
// has WaitUntil sleep to each later due time.
bool WaitUntil(PaceClock::time_point deadline, const WaitCalls &calls)
{
    for (PaceClock::time_point now = calls.now(); now < deadline; now = calls.now()) {
        if (calls.stopWanted())
            return false;
        calls.sleep(std::min<PaceClock::duration>(deadline - now, WaitStep));
    }
    return true;
}

ReadingPacer::ReadingPacer(WaitCalls calls, bool realTime) : calls_(std::move(calls)), realTime_(realTime) {}

void ReadingPacer::SetSpeed(double speed)
{
    // Without a fresh start, going from speed 1 to 2 after 10 s would put the current reading's
    // due time 5 s in the past, and readings would rush by unpaced.
    if (speed != speed_)
        Restart();
    speed_ = speed;
}

std::optional<PaceClock::time_point> ReadingPacer::DueAt(std::uint32_t reading) const
{
    if (!realTime_ || !start_)
        return std::nullopt;
    // At speed 2, a reading 100 ms after the first is due 50 ms after the start.
    const auto recorded = std::chrono::duration<double, std::milli>((reading - first_) / speed_);
    return *start_ + std::chrono::duration_cast<PaceClock::duration>(recorded);
}

Paced ReadingPacer::Pace(std::uint32_t reading)
{
    PaceClock::time_point now = calls_.now();
    if (!start_) {
        start_ = now;
        first_ = last_ = reading;
        lastChanged_ = lastLook_ = now;
        return Paced::InStep;
    }
    const bool changed = reading != last_;
    if (!changed && now - lastChanged_ > StandStillLimit)
        return Paced::StoodStill;
    if (changed) {
        last_ = reading;
        lastChanged_ = now;
    }
    // Stopped is returned only once; later calls get InStep or StoodStill, even after a restart.
    if (stopped_)
        return Paced::InStep;
    if (const std::optional<PaceClock::time_point> due = DueAt(reading)) {
        if (*due > now) {
            stopped_ = !WaitUntil(*due, calls_);
            // The clock is read again because `now` predates the sleep: a wait longer than
            // StandStillLimit would otherwise make a repeat of this reading count as standing
            // still.
            lastChanged_ = lastLook_ = calls_.now();
            return stopped_ ? Paced::Stopped : Paced::InStep;
        }
    }
    // Readings that need no wait still look at the player's wish now and then.
    if (now - lastLook_ >= WaitStep) {
        lastLook_ = now;
        stopped_ = calls_.stopWanted();
    }
    return stopped_ ? Paced::Stopped : Paced::InStep;
}
