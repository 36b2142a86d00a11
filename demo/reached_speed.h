// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

// The speed a playback reaches: game time played over the real time it took,
// across the last ReachedSpeedSpan. Plain logic over the times it is given;
// one per playback, told afresh after every jump, pause and change of speed.

using ReachedClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds ReachedSpeedSpan{1000};
// Less real time than this tells no speed yet.
constexpr std::chrono::milliseconds ShortestReachedSpan{500};

class ReachedSpeed {
public:
    // Game time stood at `gameMs` at `now`; both never go back between restarts.
    void Played(std::uint32_t gameMs, ReachedClock::time_point now);
    void Restart() { played_.clear(); }
    // Nothing until ShortestReachedSpan of real time has been told.
    std::optional<double> Reached() const;

private:
    struct Moment {
        std::uint32_t gameMs;
        ReachedClock::time_point at;
    };
    std::deque<Moment> played_;
};
