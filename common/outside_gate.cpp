// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The gate itself: the process's one, so the game reads it without being
// handed it. Constant-initialised and empty until the entry point opens it.
struct Gate {
    // Not owned; null means that the gate is closed.
    OutsideWorld *world = nullptr;
    RunTally tally;
};
Gate TheGate;

OutsideWorld &World(const char *call)
{
    if (!TheGate.world) {
        std::fprintf(stderr, "vantrel: %s read while nothing stands in the outside gate\n", call);
        std::abort();
    }
    return *TheGate.world;
}

}  // namespace

// previous_ takes the old pointer before the body overwrites it, so openings can nest if they are
// destroyed in reverse order.
GateOpening::GateOpening(OutsideWorld &world) : previous_(TheGate.world)
{
    TheGate.world = &world;
    TheGate.tally = RunTally{};
}

GateOpening::~GateOpening()
{
    // Only the pointer goes back. The tally keeps this opening's counts, and an outer opening does
    // not get its earlier ones back.
    TheGate.world = previous_;
}

std::uint32_t SystemMilliseconds()
{
    const std::uint32_t reading = World("the clock").Clock();
    TheGate.tally.Clock(reading);
    return reading;
}

std::int64_t CalendarSeconds()
{
    return World("the calendar").Calendar();
}

FrameView FrameStarts()
{
    OutsideWorld &world = World("a frame start");
    TheGate.tally.Frame();
    // The frame is already counted, so its index is one less: the first frame makes the count 1
    // and is passed as 0.
    FrameView view = world.FrameStarts(TheGate.tally.frames - 1);
    // The kept tally replaces the whole one and already includes this frame, so Frame() is not
    // called again.
    if (view.countFrom)
        TheGate.tally = *view.countFrom;
    return view;
}

std::uint32_t PadMilliseconds()
{
    return World("the pads' clock").PadClock();
}

bool StepsSteadilyOnThisDisplay(StepPace asked, bool vsync)
{
    return World("the pace").StepsSteadily(asked, vsync);
}

bool ws::PeekWindowMessage(WindowMessage &message)
{
    return World("a window message").PeekMessage(message);
}

bool ws::MessageBoxYesNo(const char *text, const char *caption, MessageIcon icon)
{
    return World("a Yes/No box").YesNo(text, caption, icon);
}

void ws::MessageBoxOk(const char *text, const char *caption, MessageIcon icon)
{
    World("an OK box").Ok(text, caption, icon);
}

const RunTally &GateTally()
{
    return TheGate.tally;
}

ws::WindowMessage ClampToGate(ws::WindowMessage message)
{
    // Not a number is no turn at all.
    const auto degrees = [](double value) {
        // NaN is tested first because its comparisons are all false, so std::clamp would hand it
        // back unchanged.
        return std::isnan(value) ? 0.0 : std::clamp(value, -ws::MaxLookDegrees, ws::MaxLookDegrees);
    };
    // A negative size becomes 0, while motion and turns below keep their sign within limits equal
    // on both sides. Fields not named here pass through unchanged.
    message.width = std::clamp(message.width, 0, ws::MaxWindowSide);
    message.height = std::clamp(message.height, 0, ws::MaxWindowSide);
    message.dx = std::clamp(message.dx, -ws::MaxMessagePixels, ws::MaxMessagePixels);
    message.dy = std::clamp(message.dy, -ws::MaxMessagePixels, ws::MaxMessagePixels);
    message.turn = degrees(message.turn);
    message.look = degrees(message.look);
    return message;
}
