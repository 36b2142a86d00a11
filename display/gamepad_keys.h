#pragma once
#include "common/virtual_keys.h"
#include "display/window_system.h"

#include <array>
#include <deque>
#include <map>

// What the window system makes of game pads: every connected pad is one more
// keyboard pressing the game's default keys, and its right stick one more
// mouse. Plain logic over plain values; the SDL side (gamepad_sdl.cpp) feeds
// it. One instance lives for the process; pads join and leave at any time.

namespace ws {

// The pad controls that hold a key, and the key each holds.
enum class PadControl {
    SouthButton,    // A: jump
    RightShoulder,  // fire
    RightTrigger,   // fire, pressed beyond half its travel
    Start,          // new game
    Back,           // next colour scheme
    DPadLeft,       // previous song
    DPadRight,      // next song
    StickUp,        // the left stick: walk and strafe
    StickDown,
    StickLeft,
    StickRight,
    Count,
};
constexpr int PadControlCount = static_cast<int>(PadControl::Count);
constexpr std::array<int, PadControlCount> PadControlKeys = {
    VkSpace, VkF5, VkF5, VkF4, VkF9, VkLeft, VkRight, VkW, VkS, VkA, VkD,
};

// The pad axes the game reads; values run from -1 to 1 (right and down
// positive), triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, RightTrigger };

// How far an axis counts as pressed: a trigger beyond half its travel.
constexpr double TriggerPressPoint = 0.5;

// The stick's turning in degrees for one axis over `seconds`: none inside the
// dead zone, beyond it `degreesPerSecond` times the deflection.
double StickTurn(double deflection, const PadFeel &feel, double seconds);

class PadBoard {
public:
    void SetFeel(const PadFeel &feel) { feel_ = feel; }
    const PadFeel &Feel() const { return feel_; }

    void Connect(int pad);
    // The pad's held keys come up (those no other control still holds).
    void Disconnect(int pad, std::deque<WindowMessage> &out);
    // A key goes down when the first control of any pad holds it, and up when
    // the last lets go, so two pads (or shoulder and trigger) never release
    // each other's keys. Unknown pads are ignored.
    void Press(int pad, PadControl control, bool down, std::deque<WindowMessage> &out);
    void MoveAxis(int pad, PadAxis axis, double value, std::deque<WindowMessage> &out);
    // The turning of every right stick over `seconds`, as one Look message;
    // false while all of them rest in their dead zones.
    bool Look(double seconds, WindowMessage &message) const;

private:
    struct Pad {
        std::array<bool, PadControlCount> held{};
        double lookX = 0;
        double lookY = 0;
    };
    PadFeel feel_;
    std::map<int, Pad> pads_;
    std::array<int, VirtualKeyCount> holders_{};  // controls holding each key
};

}  // namespace ws
