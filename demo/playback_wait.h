// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// How a playback spends real time: each wait is made of short sleeps with a
// look at the player's wish to stop (Escape, a close request, SIGTERM)
// before each, so no demo can hold the game for longer than one step. Plain
// logic over the calls it is given; the playback gives the real clock and
// sleep, tests give their own. One per playback.

using PaceClock = std::chrono::steady_clock;

struct WaitCalls {
    std::function<PaceClock::time_point()> now;
    std::function<void(PaceClock::duration)> sleep;
    std::function<bool()> stopWanted;  // true once the player wants the playback to end
};

// The longest sleep of a wait, and the longest a playback goes between two
// looks at the player's wish to stop while it does not wait.
constexpr std::chrono::milliseconds WaitStep{20};

// A clock reading that the game is handed over and over for longer than this
// in real time has stood still where the recording's went on: a recorded
// millisecond never takes that long to play, however slow the machine.
constexpr std::chrono::seconds StandStillLimit{5};

// Sleeps until `deadline` in steps of at most WaitStep. Returns false as soon
// as stopWanted says so (it is asked before each step), true once the
// deadline has passed; a deadline already past returns at once.
bool WaitUntil(PaceClock::time_point deadline, const WaitCalls &calls);

enum class Paced {
    InStep,     // the reading may be handed to the game
    Stopped,    // the player wants the playback to end
    StoodStill  // the reading has been handed over for longer than StandStillLimit
};

// Paces the clock readings a playback hands the game: in real time, a
// reading waits until as long after the first as was recorded; as fast as
// it can, none waits. Either way a look at stopWanted comes at least every
// WaitStep, and a clock that stands still is told. Once Pace has said
// Stopped, nothing waits any more and no look comes, so what the game does
// before it quits (the end text) runs at once; a clock that stands still is
// still told.
class ReadingPacer {
public:
    ReadingPacer(WaitCalls calls, bool realTime);

    // Call with every reading, in order; a demo CheckDemo accepted never
    // steps back.
    Paced Pace(std::uint32_t reading);
    // Counts real time afresh from the next reading: after a pause or a jump.
    void Restart() { start_.reset(); }
    // Recorded time runs `speed` times as fast as real time (1 at first); a
    // new speed counts afresh from the next reading.
    void SetSpeed(double speed);
    // When real time reaches `reading` at this speed; nothing as fast as it
    // can, or before the first reading since a restart.
    std::optional<PaceClock::time_point> DueAt(std::uint32_t reading) const;

private:
    WaitCalls calls_;
    bool realTime_;
    bool stopped_ = false;
    double speed_ = 1;
    std::optional<PaceClock::time_point> start_;  // when the first reading was handed over
    std::uint32_t first_ = 0;
    std::uint32_t last_ = 0;
    PaceClock::time_point lastChanged_;
    PaceClock::time_point lastLook_;
};
