// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

#include <cstdint>
#include <vector>

// No window: no message ever waits, a frame starts whenever the game asks,
// `frameMs` after the one before on a clock that reads `now`, and Yes/No
// boxes are answered Yes. The display takes a step a frame unless `steady`.
// Each frame asks for further pictures `alsoShownAfter` its start.
class SetClockWorld final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return now; }
    std::int64_t Calendar() override { return 0; }
    bool PeekMessage(ws::WindowMessage &) override { return false; }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return true; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override
    {
        now += frameMs;
        FrameView view;
        for (const std::uint32_t after : alsoShownAfter)
            view.alsoShown.push_back({0, now + after});
        return view;
    }
    std::uint32_t PadClock() override { return 0; }
    bool StepsSteadily(StepPace, bool) override { return steady; }

    std::uint32_t now = 0;
    std::uint32_t frameMs = 0;
    bool steady = false;
    std::vector<std::uint32_t> alsoShownAfter;
};
