// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/outside_gate.h"

#include <gtest/gtest.h>

namespace {

using Kind = ws::WindowMessage::Kind;

ws::WindowMessage Moved(int dx, int dy)
{
    ws::WindowMessage message;
    message.kind = Kind::MouseMove;
    message.dx = dx;
    message.dy = dy;
    return message;
}

ws::WindowMessage Sized(int width, int height)
{
    ws::WindowMessage message;
    message.kind = Kind::Size;
    message.width = width;
    message.height = height;
    return message;
}

// A demo holds windows up to 16384 pixels a side and motion up to 65535
// pixels; the gate lets nothing larger in, so a recording never holds what
// its own reader refuses.
TEST(ClampToGate, KeepsSizesAndMotionWithinWhatADemoHolds)
{
    struct Case {
        ws::WindowMessage in;
        int a, b;  // dx, dy or width, height after the gate
    };
    const Case cases[] = {
        {Moved(70000, -70000), 65535, -65535},
        {Moved(65535, -65535), 65535, -65535},
        {Moved(-3, 12), -3, 12},
        {Sized(100000, 1050), 16384, 1050},
        {Sized(20000, 700), 16384, 700},
        {Sized(-1, 480), 0, 480},
        {Sized(1680, 1050), 1680, 1050},
    };
    for (const Case &c : cases) {
        const ws::WindowMessage out = ClampToGate(c.in);
        const bool moved = c.in.kind == Kind::MouseMove;
        EXPECT_EQ(moved ? out.dx : out.width, c.a);
        EXPECT_EQ(moved ? out.dy : out.height, c.b);
        EXPECT_EQ(out.kind, c.in.kind);
    }
}

int framesTold = 0;
void CountFrame() { ++framesTold; }

TEST(FrameStarts, CountsTheFrameAndTellsWhoStandsInTheGate)
{
    Outside = OutsideGate{};
    FrameStarts();
    EXPECT_EQ(Outside.tally.frames, 1u);
    Outside.calls.frameStarts = CountFrame;
    FrameStarts();
    FrameStarts();
    EXPECT_EQ(Outside.tally.frames, 3u);
    EXPECT_EQ(framesTold, 2);
    Outside = OutsideGate{};
}

}  // namespace
