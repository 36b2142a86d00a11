// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <optional>

// The speed the game was made to run at, in per cent.
constexpr int FullSpeedPercent = 100;

// The game's own clock: what the outside clock (SystemMilliseconds, read
// through the gate) has counted since the game's first reading, at the
// game's speed. At `speed` per cent the outside reading `outside` reads
// start + (outside - start) * speed / 100, rounded down, in whole
// milliseconds that wrap at 2^32 as the outside clock's do; at full speed
// it is the outside reading itself. Each reading is worked out afresh from
// the start in integers, so nothing drifts however long a game runs, and
// the outside clock's wrap is crossed unharmed. The span since the start is
// counted in 32 bits: after 2^32 ms (49 days) of one slowed game its clock
// jumps back once and counts on from there.
// Plain data, part of the run's game state (shell/game_state.h): a kept
// state holds its start, the one value a reading adds.
class GameClock {
public:
    // At full speed.
    GameClock() = default;
    // `speedPercent` from 1 to FullSpeedPercent.
    explicit GameClock(int speedPercent) : speed_(speedPercent) {}

    // The game's reading at the outside reading `outside`; the first one
    // starts the clock there.
    std::uint32_t Reading(std::uint32_t outside);
    // The same without starting the clock (before the start, `outside` as
    // it is): a reading taken elsewhere, for a picture.
    std::uint32_t ReadingAt(std::uint32_t outside) const;
    // Runs below full speed.
    bool Slowed() const { return speed_ < FullSpeedPercent; }

private:
    int speed_ = FullSpeedPercent;
    std::optional<std::uint32_t> start_;  // the first outside reading
};

// The running game's clock, the one every Stopwatch reads unless handed
// another: takes one outside reading (SystemMilliseconds) and gives the
// game's reading for it on the clock a GameClockInUse has put up; with none
// up, the outside reading as it is.
std::uint32_t GameMilliseconds();

// Puts `clock` up as the running game's for as long as this lives; the one
// up before (none, outside a run) comes back after. `clock` must outlive it;
// what is assigned to it meanwhile (a kept state put back) is read.
class GameClockInUse {
public:
    explicit GameClockInUse(GameClock &clock);
    ~GameClockInUse();
    GameClockInUse(const GameClockInUse &) = delete;
    GameClockInUse &operator=(const GameClockInUse &) = delete;

private:
    GameClock *previous_;
};
