// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"
#include "common/pad_controls.h"
#include "display/window_system.h"

#include <array>
#include <deque>
#include <map>

// What the window system makes of game pads: every connected pad's controls
// hold their actions (common/pad_controls.h) apart from the key map, so
// unbinding or moving a key never takes a control from the pad; its right
// stick is one more mouse. Plain logic over plain values; the SDL side
// (gamepad_sdl.cpp) feeds it. One instance lives for the process; pads join
// and leave at any time.

namespace ws {

// The pad axes the game reads; values run from -1 to 1 (right and down
// positive), triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, RightTrigger, LeftTrigger };

// How far an axis counts as pressed: a trigger beyond half its travel.
constexpr double TriggerPressPoint = 0.5;

// The stick's turning in degrees for one axis over `seconds`: none inside the
// dead zone, beyond it `degreesPerSecond` times the deflection.
double StickTurn(double deflection, const PadFeel &feel, double seconds);

class PadBoard {
public:
    void SetFeel(const PadFeel &feel) { feel_ = feel; }
    const PadFeel &Feel() const { return feel_; }
    // Takes effect for presses after the call; what is held stays held.
    void SetActions(const PadActions &actions) { actions_ = actions; }
    // Whether a button or trigger going down also makes a PadButtonDown
    // message (window_system.h: ReportPadButtons); off at first.
    void ReportButtons(bool report) { reportButtons_ = report; }
    bool ButtonsReported() const { return reportButtons_; }

    void Connect(int pad);
    // The pad's held actions are let go (those no other control still holds).
    void Disconnect(int pad, std::deque<WindowMessage> &out);
    // An action goes down when the first control of any pad holds it, and up
    // when the last lets go, so two pads (or shoulder and trigger) never
    // release each other's actions. Unknown pads are ignored.
    void Press(int pad, PadControl control, bool down, std::deque<WindowMessage> &out);
    void MoveAxis(int pad, PadAxis axis, double value, std::deque<WindowMessage> &out);
    // The turning of every right stick over `seconds`, as one Look message;
    // false while all of them rest in their dead zones.
    bool Look(double seconds, WindowMessage &message) const;

private:
    struct Pad {
        std::array<ActionCode, PadControlCount> held{};  // the action each control holds, or NoAction
        std::array<bool, PadButtonCount> down{};        // each button and trigger, whatever it holds
        double lookX = 0;
        double lookY = 0;
    };
    // Button `button` (a pad button number) of `pad` is down or up now.
    void Button(Pad &pad, int button, bool down, std::deque<WindowMessage> &out) const;
    PadFeel feel_;
    PadActions actions_ = DefaultPadActions;
    bool reportButtons_ = false;
    std::map<int, Pad> pads_;
    std::map<ActionCode, int> holders_;  // controls holding each action
};

}  // namespace ws
