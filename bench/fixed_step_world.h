// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/game_flags.h"
#include "common/outside_gate.h"

#include <deque>
#include <functional>
#include <vector>

// An outside world that a script stands for: its clock moves on by a fixed
// step as each frame starts, however long the frame really took, so a run
// made in front of it comes out the same on any machine at any load; the
// calendar is fixed, boxes are answered No, the display reports no rate, and
// the window messages before each frame are the script's. Once the game is
// over (by the flags it watches) it asks to close, so the end text stops at
// its first look at the queue instead of waiting for a clock that only frames
// move on.
class FixedStepWorld final : public OutsideWorld {
public:
    using Script = std::function<std::vector<ws::WindowMessage>(std::uint32_t frame)>;

    FixedStepWorld(std::uint32_t stepMilliseconds, std::int64_t calendarSeconds, Script script);

    // The run's flags, which must outlive the world's use by the run.
    void WatchFlags(const GameFlags &flags) { flags_ = &flags; }

    std::uint32_t Clock() override { return now_; }
    std::int64_t Calendar() override { return calendar_; }
    bool PeekMessage(ws::WindowMessage &message) override;
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return false; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t frame) override;
    std::uint32_t PadClock() override { return now_; }
    // As a display that reports no rate, so `Auto` keeps a step a frame with vsync.
    bool StepsSteadily(StepPace asked, bool vsync) override { return ::StepsSteadily(asked, vsync, 0); }

private:
    void Queue(std::uint32_t frame);

    std::uint32_t step_;
    std::int64_t calendar_;
    Script script_;
    std::uint32_t now_ = 1000;
    std::deque<ws::WindowMessage> waiting_;
    bool closeAsked_ = false;
    const GameFlags *flags_ = nullptr;
};
