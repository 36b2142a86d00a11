// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/gamepad_keys.h"

#include <algorithm>
#include <cmath>

namespace ws {
namespace {

// Turns pad input into window messages appended to the caller's queue. Buttons, the left stick and
// the right trigger go through Press, which records the action a control took and counts the
// controls behind each action, so a message marks just the first hold and the last release.
// MoveAxis stores the right stick's position, which becomes degrees when Look is called. A pad
// must be connected before its input counts.
WindowMessage ActionMessage(WindowMessage::Kind kind, ActionCode action)
{
    WindowMessage message;
    message.kind = kind;
    message.action = action;
    return message;
}

// Whole millionths of a degree, as Look messages carry them.
double LookAmount(double degrees)
{
    const double bounded = std::clamp(degrees, -MaxLookDegrees, MaxLookDegrees);
    return std::round(bounded * LookUnitsPerDegree) / LookUnitsPerDegree;
}

}  // namespace

// The edge of the dead zone is rest, and the zone is not subtracted beyond it. With the default
// feel 0.25 gives 0, while 0.5 over 0.1 seconds gives 0.5 * 180 * 0.1 = 9 degrees.
double StickTurn(double deflection, const PadFeel &feel, double seconds)
{
    if (std::fabs(deflection) <= feel.deadZone)
        return 0;
    return deflection * feel.turnSpeed * seconds;
}

void PadBoard::Connect(int pad)
{
    pads_.emplace(pad, Pad{});
}

void PadBoard::Disconnect(int pad, std::deque<WindowMessage> &out)
{
    if (pads_.find(pad) == pads_.end())
        return;
    // Must come before the erase: Press ignores unknown pads, so the counts in holders_ would stay
    // too high.
    for (int control = 0; control < PadControlCount; ++control)
        Press(pad, static_cast<PadControl>(control), false, out);
    pads_.erase(pad);
}

// Told as it goes down only: an axis moves on and on while its trigger stays
// pressed.
void PadBoard::Button(Pad &pad, int button, bool down, std::deque<WindowMessage> &out) const
{
    bool &was = pad.down[static_cast<std::size_t>(button)];
    if (down && !was && reportButtons_) {
        WindowMessage message;
        message.kind = WindowMessage::Kind::PadButtonDown;
        message.key = button;
        out.push_back(message);
    }
    // Recorded even while reporting is off, so switching it on does not report a button already
    // held.
    was = down;
}

void PadBoard::Press(int pad, PadControl control, bool down, std::deque<WindowMessage> &out)
{
    const auto found = pads_.find(pad);
    if (found == pads_.end())
        return;
    const auto index = static_cast<std::size_t>(control);
    // Comes before the early return, so a control without an action still reports its button.
    Button(found->second, static_cast<int>(control), down, out);
    ActionCode &held = found->second.held[index];
    // A control lets go of the action it took, even when the bindings
    // changed in between.
    const ActionCode action = down ? actions_[index] : held;
    if ((held != NoAction) == down || action == NoAction)
        return;
    held = down ? action : NoAction;
    // Two pads on one action count 1, 2, 1, 0: the Down goes out at the first 1, the Up at 0.
    int &holders = holders_[action];
    holders += down ? 1 : -1;
    if (down && holders == 1)
        out.push_back(ActionMessage(WindowMessage::Kind::PadActionDown, action));
    else if (!down && holders == 0)
        out.push_back(ActionMessage(WindowMessage::Kind::PadActionUp, action));
}

void PadBoard::MoveAxis(int pad, PadAxis axis, double value, std::deque<WindowMessage> &out)
{
    const auto found = pads_.find(pad);
    if (found == pads_.end())
        return;
    const double zone = feel_.deadZone;
    switch (axis) {
    case PadAxis::LeftX:
        // A swing from -0.8 to 0.8 lets go of left before it presses right.
        Press(pad, PadControl::StickLeft, value < -zone, out);
        Press(pad, PadControl::StickRight, value > zone, out);
        break;
    case PadAxis::LeftY:
        Press(pad, PadControl::StickUp, value < -zone, out);
        Press(pad, PadControl::StickDown, value > zone, out);
        break;
    case PadAxis::RightX:
        found->second.lookX = value;
        break;
    case PadAxis::RightY:
        found->second.lookY = value;
        break;
    case PadAxis::RightTrigger:
        Press(pad, PadControl::RightTrigger, value > TriggerPressPoint, out);
        break;
    case PadAxis::LeftTrigger:
        Button(found->second, PadLeftTrigger, value > TriggerPressPoint, out);
        break;
    }
}

bool PadBoard::Look(double seconds, WindowMessage &message) const
{
    double turn = 0;
    double look = 0;
    bool moved = false;
    for (const auto &[id, pad] : pads_) {
        // Sticks pushed opposite ways may sum to 0 and still count as moved.
        moved = moved || std::fabs(pad.lookX) > feel_.deadZone || std::fabs(pad.lookY) > feel_.deadZone;
        turn += StickTurn(pad.lookX, feel_, seconds);
        look += StickTurn(pad.lookY, feel_, seconds);
    }
    if (!moved)
        return false;
    message = WindowMessage{};
    message.kind = WindowMessage::Kind::Look;
    message.turn = LookAmount(turn);
    message.look = LookAmount(look);
    return true;
}

}  // namespace ws
