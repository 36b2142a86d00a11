// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "display/platform_outside.h"

#include <memory>

// The platform's own outside world, passed on call by call, for tests to
// stand in the gate whole or with a call or two of their own.
class LiveWorld : public OutsideWorld {
public:
    std::uint32_t Clock() override { return platform_->Clock(); }
    std::int64_t Calendar() override { return platform_->Calendar(); }
    bool PeekMessage(ws::WindowMessage &message) override { return platform_->PeekMessage(message); }
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override
    {
        return platform_->YesNo(text, caption, icon);
    }
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override { platform_->Ok(text, caption, icon); }
    FrameView FrameStarts(std::uint32_t frame) override { return platform_->FrameStarts(frame); }
    std::uint32_t PadClock() override { return platform_->PadClock(); }
    bool StepsSteadily(StepPace asked, bool vsync) override { return platform_->StepsSteadily(asked, vsync); }

private:
    std::unique_ptr<OutsideWorld> platform_ = MakePlatformOutside();
};

// The platform standing in the gate for as long as this lives, as in play.
struct LiveGate {
    LiveWorld world;
    GateOpening opening{world};
};
