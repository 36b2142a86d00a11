// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/game_clock.h"

#include "common/outside_gate.h"

namespace {
// The running game's clock; none outside a run.
GameClock *ClockInUse = nullptr;
}  // namespace

std::uint32_t GameClock::Reading(std::uint32_t outside)
{
    if (!start_)
        start_ = outside;
    return ReadingAt(outside);
}

std::uint32_t GameClock::ReadingAt(std::uint32_t outside) const
{
    if (!start_)
        return outside;
    // Unsigned: an outside clock that wrapped since the start still counts on.
    const std::uint32_t since = outside - *start_;
    const std::uint64_t slowed = std::uint64_t{since} * static_cast<std::uint64_t>(speed_) / FullSpeedPercent;
    return *start_ + static_cast<std::uint32_t>(slowed);
}

std::uint32_t GameMilliseconds()
{
    const std::uint32_t outside = SystemMilliseconds();
    return ClockInUse ? ClockInUse->Reading(outside) : outside;
}

GameClockInUse::GameClockInUse(GameClock &clock) : previous_(ClockInUse)
{
    ClockInUse = &clock;
}

GameClockInUse::~GameClockInUse()
{
    ClockInUse = previous_;
}
