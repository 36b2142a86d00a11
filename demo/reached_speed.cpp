// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/reached_speed.h"

void ReachedSpeed::Played(std::uint32_t gameMs, ReachedClock::time_point now)
{
    played_.push_back({gameMs, now});
    // One moment older than the span stays, so the span is always whole.
    while (played_.size() > 2 && now - played_[1].at >= ReachedSpeedSpan)
        played_.pop_front();
}

std::optional<double> ReachedSpeed::Reached() const
{
    if (played_.empty())
        return std::nullopt;
    const auto real = std::chrono::duration<double, std::milli>(played_.back().at - played_.front().at);
    if (real < ShortestReachedSpan)
        return std::nullopt;
    return (played_.back().gameMs - played_.front().gameMs) / real.count();
}
