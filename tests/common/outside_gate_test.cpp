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

// A world that counts what it is asked and answers with fixed values.
class CountingWorld final : public OutsideWorld {
public:
    explicit CountingWorld(std::uint32_t now) : now_(now) {}
    std::uint32_t Clock() override { return now_++; }
    std::int64_t Calendar() override { return 1765650000; }
    bool PeekMessage(ws::WindowMessage &) override { return false; }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return false; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t frame) override
    {
        framesTold = GateTally().frames;
        frameHanded = frame;
        FrameView view;
        view.shown = frame % 2 == 0;
        view.countFrom = countFrom;
        countFrom.reset();
        return view;
    }
    std::uint32_t PadClock() override { return 0; }
    bool StepsSteadily(StepPace, bool) override { return false; }

    std::uint32_t framesTold = 0;  // the tally's frames when last told
    std::uint32_t frameHanded = 0;  // the frame number the gate handed then
    std::optional<RunTally> countFrom;  // handed with the next frame's view

private:
    std::uint32_t now_;
};

TEST(OutsideGate, CountsFramesAndClockReadingsBeforeTheWorldHearsOfThem)
{
    CountingWorld world(4294967290u);
    const GateOpening opening(world);
    EXPECT_TRUE(FrameStarts().shown);  // the world's answer comes back
    EXPECT_EQ(world.framesTold, 1u);
    EXPECT_EQ(world.frameHanded, 0u);
    EXPECT_FALSE(FrameStarts().shown);
    EXPECT_EQ(world.frameHanded, 1u);
    for (int reading = 0; reading < 10; ++reading)
        SystemMilliseconds();
    EXPECT_EQ(world.framesTold, 2u);
    EXPECT_EQ(GateTally().frames, 2u);
    EXPECT_EQ(GateTally().GameMilliseconds(), 9u);  // across the clock's wrap
    EXPECT_EQ(CalendarSeconds(), 1765650000);

    // A frame whose view counts from a kept tally: the gate counts on from it.
    const RunTally kept = GateTally();
    FrameStarts();
    SystemMilliseconds();
    world.countFrom = kept;
    FrameStarts();
    EXPECT_EQ(GateTally().frames, 2u);
    EXPECT_EQ(GateTally().lastClock, kept.lastClock);
    FrameStarts();
    EXPECT_EQ(world.frameHanded, 2u) << "the frame after the kept one";
}

// A test may stand its own world in front of another; each opening counts
// afresh, and its tally stays readable once it has closed.
TEST(OutsideGate, AClosingGateBringsBackWhatStoodBefore)
{
    CountingWorld outer(100);
    CountingWorld inner(500);
    const GateOpening outerOpening(outer);
    FrameStarts();
    {
        const GateOpening innerOpening(inner);
        EXPECT_EQ(GateTally().frames, 0u);
        EXPECT_EQ(SystemMilliseconds(), 500u);
        FrameStarts();
    }
    EXPECT_EQ(GateTally().frames, 1u);
    EXPECT_EQ(SystemMilliseconds(), 100u);
}

// Nothing falls back on the platform: a reading with nothing in the gate is
// a fault of the program.
TEST(OutsideGateDeathTest, AReadingWithNothingInTheGateStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SystemMilliseconds(), "the clock read while nothing stands in the outside gate");
    ws::WindowMessage message;
    EXPECT_DEATH(ws::PeekWindowMessage(message), "a window message read while nothing stands in the outside gate");
    EXPECT_DEATH(StepsSteadilyOnThisDisplay(StepPace::Auto, true),
                 "the pace read while nothing stands in the outside gate");
}

}  // namespace
