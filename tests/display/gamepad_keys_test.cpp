// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/gamepad_keys.h"

#include <gtest/gtest.h>

namespace {

using Kind = ws::WindowMessage::Kind;

// The shoulder and the trigger both hold ActFire, so the board queues one down for the first
// holder and one up after the last lets go. The queue is not cleared between steps, so each size
// checked counts every message so far.
TEST(PadBoard, ShoulderAndTriggerHoldOneFireActionTogether)
{
    ws::PadBoard board;
    std::deque<ws::WindowMessage> out;
    board.Connect(7);
    board.Press(7, ws::PadControl::RightShoulder, true, out);
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.9, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::PadActionDown);
    EXPECT_EQ(out[0].action, Code::ActFire);
    board.Press(7, ws::PadControl::RightShoulder, false, out);
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.6, out);  // still beyond half
    EXPECT_EQ(out.size(), 1u);
    // The shoulder is already up, so dropping below half here ends the last hold and queues the
    // up.
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.4, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, Kind::PadActionUp);
    EXPECT_EQ(out[1].action, Code::ActFire);
}

TEST(PadBoard, BoundButtonsHoldTheirNewActionsAndUnboundOnesNothing)
{
    ws::PadActions actions = ws::DefaultPadActions;
    actions[static_cast<std::size_t>(ws::PadControl::NorthButton)] = Code::ActScreenshot;
    actions[static_cast<std::size_t>(ws::PadControl::SouthButton)] = NoAction;
    ws::PadBoard board;
    // Bindings are set before the press, because a press takes the action its control has at that
    // moment.
    board.SetActions(actions);
    std::deque<ws::WindowMessage> out;
    board.Connect(2);
    board.Press(2, ws::PadControl::SouthButton, true, out);
    EXPECT_TRUE(out.empty());
    board.Press(2, ws::PadControl::NorthButton, true, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::PadActionDown);
    EXPECT_EQ(out[0].action, Code::ActScreenshot);

    // A control lets go of the action it took, whatever the bindings became.
    board.SetActions(ws::DefaultPadActions);
    board.Press(2, ws::PadControl::NorthButton, false, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, Kind::PadActionUp);
    EXPECT_EQ(out[1].action, Code::ActScreenshot);
}

TEST(PadBoard, TwoPadsHoldAnActionUntilTheLastLetsGo)
{
    ws::PadBoard board;
    std::deque<ws::WindowMessage> out;
    board.Connect(1);
    board.Connect(2);
    board.MoveAxis(1, ws::PadAxis::LeftY, -1.0, out);
    board.MoveAxis(2, ws::PadAxis::LeftY, -0.8, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].action, Code::ActForward);
    // Pad 2 still holds its stick at -0.8, so losing pad 1 must queue no up.
    board.Disconnect(1, out);
    EXPECT_EQ(out.size(), 1u);
    board.MoveAxis(2, ws::PadAxis::LeftY, 0.0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, Kind::PadActionUp);
    EXPECT_EQ(out[1].action, Code::ActForward);
}

TEST(PadBoard, PadsNotConnectedDoNothing)
{
    ws::PadBoard board;
    std::deque<ws::WindowMessage> out;
    board.Press(3, ws::PadControl::Start, true, out);
    board.MoveAxis(3, ws::PadAxis::LeftY, -1.0, out);
    board.MoveAxis(3, ws::PadAxis::RightX, 1.0, out);
    board.Disconnect(3, out);
    ws::WindowMessage look;
    EXPECT_TRUE(out.empty());
    // Had the right stick's 1.0 been kept for the unknown pad, Look would report a turn here.
    EXPECT_FALSE(board.Look(1.0, look));
}

TEST(PadBoard, LookComesInWholeMillionthsOfADegreeWithinBounds)
{
    ws::PadBoard board;
    std::deque<ws::WindowMessage> out;
    board.Connect(1);
    board.MoveAxis(1, ws::PadAxis::RightX, 0.7, out);
    board.MoveAxis(1, ws::PadAxis::RightY, -1.0, out);
    ws::WindowMessage look;
    ASSERT_TRUE(board.Look(0.0173, look));  // 180 * 0.7 * 0.0173 = 2.17980000...
    // Exact equality relies on Look giving whole units: 2.1798 degrees is 2179800 millionths,
    // where a raw floating-point product could differ in its last bits. The other axis gives 180 *
    // -1.0 * 0.0173 = -3.114 degrees.
    EXPECT_EQ(look.turn, 2179800 / ws::LookUnitsPerDegree);
    EXPECT_EQ(look.look, -3114000 / ws::LookUnitsPerDegree);
    // Unbounded, sixty seconds would give 180 * 0.7 * 60 = 7560 degrees of turn and -10800 of
    // look; both are cut to the limit and keep their signs.
    ASSERT_TRUE(board.Look(60.0, look));  // a frame a minute long
    EXPECT_EQ(look.turn, ws::MaxLookDegrees);
    EXPECT_EQ(look.look, -ws::MaxLookDegrees);
}

}  // namespace
