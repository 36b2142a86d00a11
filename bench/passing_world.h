// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"

// Stands in the gate in front of another stand-in and passes every call on
// unchanged: the benchmark puts one around a playback to see, or add to,
// what the game does between the calls it overrides.
class PassingWorld : public OutsideWorld {
public:
    explicit PassingWorld(OutsideWorld &inner) : inner_(inner) {}

    std::uint32_t Clock() override { return inner_.Clock(); }
    std::int64_t Calendar() override { return inner_.Calendar(); }
    bool PeekMessage(ws::WindowMessage &message) override { return inner_.PeekMessage(message); }
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override
    {
        return inner_.YesNo(text, caption, icon);
    }
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override { inner_.Ok(text, caption, icon); }
    FrameView FrameStarts(std::uint32_t frame) override { return inner_.FrameStarts(frame); }
    std::uint32_t PadClock() override { return inner_.PadClock(); }
    bool StepsSteadily(StepPace asked, bool vsync) override { return inner_.StepsSteadily(asked, vsync); }

private:
    OutsideWorld &inner_;
};
