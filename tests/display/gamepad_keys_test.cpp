// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/gamepad_keys.h"

#include <gtest/gtest.h>

namespace {

using Kind = ws::WindowMessage::Kind;

// The action goes down with its first holder and up with its last, so the five moves below make
// only two messages.
TEST(PadBoard, ShoulderAndTriggerHoldOneFireActionTogether)
{
    ws::PadBoard board;
    std::deque<ws::WindowMessage> out;
    board.Connect(7);
    board.Press(7, ws::PadControl::RightShoulder, true, out);
    // At 0.9 the trigger is pressed too, but the shoulder already holds fire, so nothing is added
    // to the queue.
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.9, out);
    // The size is asserted, not just expected, because reading an element the deque lacks would be
    // undefined.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::PadActionDown);
    EXPECT_EQ(out[0].action, Code::ActFire);
    board.Press(7, ws::PadControl::RightShoulder, false, out);
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.6, out);  // still beyond half
    EXPECT_EQ(out.size(), 1u);
    // Below half the trigger lets go, and with the shoulder already up nothing holds fire any
    // more.
    board.MoveAxis(7, ws::PadAxis::RightTrigger, 0.4, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, Kind::PadActionUp);
    EXPECT_EQ(out[1].action, Code::ActFire);
}

TEST(PadBoard, BoundButtonsHoldTheirNewActionsAndUnboundOnesNothing)
{
    ws::PadActions actions = ws::DefaultPadActions;
    // The table is indexed by the control's own number; controls not changed here keep their
    // defaults.
    actions[static_cast<std::size_t>(ws::PadControl::NorthButton)] = Code::ActScreenshot;
    actions[static_cast<std::size_t>(ws::PadControl::SouthButton)] = NoAction;
    ws::PadBoard board;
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
    // If the release were looked up in the table now in force, the game would never be told that
    // the screenshot action ended.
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
    // Negative LeftY is the stick pushed forward.
    board.MoveAxis(1, ws::PadAxis::LeftY, -1.0, out);
    board.MoveAxis(2, ws::PadAxis::LeftY, -0.8, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].action, Code::ActForward);
    // Pulling a pad out lets go of what it held, but pad 2 still walks at -0.8, so no message may
    // come yet.
    board.Disconnect(1, out);
    EXPECT_EQ(out.size(), 1u);
    board.MoveAxis(2, ws::PadAxis::LeftY, 0.0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, Kind::PadActionUp);
    EXPECT_EQ(out[1].action, Code::ActForward);
}

// Only while asked, every button and trigger going down is told by its own
// number, bound to an action or not, once however long it is held (a
// trigger's axis moves on and on); the actions go on as ever.
TEST(PadBoard, ButtonsAreToldGoingDownOnlyWhileAsked)
{
    ws::PadActions actions = ws::DefaultPadActions;
    actions[static_cast<std::size_t>(ws::PadControl::SouthButton)] = NoAction;
    ws::PadBoard board;
    board.SetActions(actions);
    std::deque<ws::WindowMessage> out;
    board.Connect(4);
    board.Press(4, ws::PadControl::EastButton, true, out);
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 1.0, out);
    EXPECT_TRUE(out.empty());
    // Both controls go back to rest before reporting starts, so that the trigger's next move past
    // half counts as a new press.
    board.Press(4, ws::PadControl::EastButton, false, out);
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 0.0, out);

    board.ReportButtons(true);
    board.Press(4, ws::PadControl::SouthButton, true, out);  // holds no action
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 0.7, out);
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 0.9, out);  // still pressed
    board.MoveAxis(4, ws::PadAxis::RightTrigger, 0.8, out);
    board.MoveAxis(4, ws::PadAxis::RightTrigger, 0.2, out);
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 0.3, out);
    board.MoveAxis(4, ws::PadAxis::LeftTrigger, 0.6, out);  // pressed again
    // The right trigger at 0.8 makes two messages, its button first and then fire; at 0.2 it makes
    // only fire's release, since buttons going up are not told. The left trigger is told at 0.7
    // and 0.6 but not at 0.9, having stayed down.
    const struct {
        Kind kind;
        int key;
        ActionCode action;
    } expected[] = {
        {Kind::PadButtonDown, static_cast<int>(ws::PadControl::SouthButton), NoAction},
        {Kind::PadButtonDown, ws::PadLeftTrigger, NoAction},
        {Kind::PadButtonDown, static_cast<int>(ws::PadControl::RightTrigger), NoAction},
        {Kind::PadActionDown, 0, Code::ActFire},
        {Kind::PadActionUp, 0, Code::ActFire},
        {Kind::PadButtonDown, ws::PadLeftTrigger, NoAction},
    };
    // The loop indexes both lists by the same number, so their lengths must agree first.
    ASSERT_EQ(out.size(), std::size(expected));
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].kind, expected[i].kind);
        EXPECT_EQ(out[i].key, expected[i].key);
        EXPECT_EQ(out[i].action, expected[i].action);
    }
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
    // With a connected pad, this full deflection for one second would turn the view; here there is
    // no look to report.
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
    // Rounding to whole units first lets the test compare exactly, whatever the product's last
    // binary digits. The other axis gives 180 * -1.0 * 0.0173 = -3.114 degrees.
    EXPECT_EQ(look.turn, 2179800 / ws::LookUnitsPerDegree);
    EXPECT_EQ(look.look, -3114000 / ws::LookUnitsPerDegree);
    // Unbounded, this would be 180 * 0.7 * 60 = 7560 degrees of turn and -10800 of look; each is
    // cut to the limit with its sign kept.
    ASSERT_TRUE(board.Look(60.0, look));  // a frame a minute long
    EXPECT_EQ(look.turn, ws::MaxLookDegrees);
    EXPECT_EQ(look.look, -ws::MaxLookDegrees);
}

}  // namespace
