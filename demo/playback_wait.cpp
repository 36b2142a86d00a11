#include "demo/playback_wait.h"

#include <algorithm>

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
    if (realTime_) {
        const PaceClock::time_point due = *start_ + std::chrono::milliseconds(reading - first_);
        if (due > now) {
            if (!WaitUntil(due, calls_))
                return Paced::Stopped;
            now = lastLook_ = calls_.now();
        }
    }
    if (changed) {
        last_ = reading;
        lastChanged_ = now;
    }
    // Readings that need no wait still look at the player's wish now and then.
    if (now - lastLook_ >= WaitStep) {
        lastLook_ = now;
        if (calls_.stopWanted())
            return Paced::Stopped;
    }
    return Paced::InStep;
}
