// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

// Which frames a playback above speed 1 draws: no more than the display can
// show, at most one picture for each of its refreshes, and none while the
// playback is behind the recorded time, so the time drawing would take goes
// to catching up instead. The frames between run unseen. Plain logic over
// the times it is given; one per playback, told afresh after every jump and
// pause.

using ShownClock = std::chrono::steady_clock;

// The rate taken for a display that tells none.
constexpr int UntoldRefreshHz = 60;
// However far behind a playback is, a picture comes at least this often.
constexpr std::chrono::milliseconds LongestUnseenStretch{250};

class ShownFrames {
public:
    // `refreshHz`: the display's refresh rate; 0 where it tells none.
    explicit ShownFrames(int refreshHz);

    // Whether the frame whose picture is presented at `presentedMs` of game
    // time (DemoTiming::framePresented), starting at `now`, is drawn at
    // `speed`. `due` is when real time reaches that game time at this
    // speed, if it is counted yet. At speed 1 or below every frame is.
    bool Shows(std::uint32_t presentedMs, double speed, ShownClock::time_point now,
               std::optional<ShownClock::time_point> due);
    // The next frame is drawn whatever came before: after a jump or a pause.
    void Restart() { lastShownMs_.reset(); }

private:
    double refreshMs_;
    std::optional<std::uint32_t> lastShownMs_;
    ShownClock::time_point lastPicture_;
};
