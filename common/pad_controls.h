// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"

#include <array>
#include <string_view>

// The game pad's controls and the action each holds. Plain values, shared by
// the window system (which turns pad events into PadActionDown/Up messages),
// the settings file's [gamepad] section and the demo's settings record.

namespace ws {

// The order is part of the demo format (a settings record lists the actions
// in it); new controls go at the end.
enum class PadControl {
    SouthButton,    // A
    RightShoulder,
    RightTrigger,   // pressed beyond half its travel
    Start,
    Back,
    DPadLeft,
    DPadRight,
    StickUp,        // the left stick, beyond the dead zone
    StickDown,
    StickLeft,
    StickRight,
    EastButton,     // B
    WestButton,     // X
    NorthButton,    // Y
    LeftShoulder,
    DPadUp,
    DPadDown,
    Count,
};
constexpr int PadControlCount = static_cast<int>(PadControl::Count);

// A pad's buttons and triggers as the viewer of a playback takes them, apart
// from the actions the game gives them (PadButtonDown messages, made only
// while a playback asks for them): a PadControl's number, or
// PadLeftTrigger for the left trigger, which holds no action of the game.
constexpr int PadLeftTrigger = PadControlCount;
constexpr int PadButtonCount = PadControlCount + 1;

// The action each control holds, NoAction for none.
using PadActions = std::array<ActionCode, PadControlCount>;
constexpr PadActions DefaultPadActions = {
    Code::ActJump,         Code::ActFire,         Code::ActFire,     Code::ActNewGame,  Code::ActNextColourScheme,
    Code::ActPreviousSong, Code::ActNextSong,     Code::ActForward,  Code::ActBack,     Code::ActStrafeLeft,
    Code::ActStrafeRight,  NoAction,              NoAction,          NoAction,          NoAction,
    NoAction,              NoAction,
};

// The names the settings file gives the pad's buttons ("a", "right_shoulder",
// "dpad_up"); the stick's directions have none and keep walking.
struct NamedPadButton {
    const char *name;
    PadControl control;
};
inline constexpr NamedPadButton NamedPadButtons[] = {
    {"a", PadControl::SouthButton},
    {"b", PadControl::EastButton},
    {"x", PadControl::WestButton},
    {"y", PadControl::NorthButton},
    {"back", PadControl::Back},
    {"start", PadControl::Start},
    {"left_shoulder", PadControl::LeftShoulder},
    {"right_shoulder", PadControl::RightShoulder},
    {"right_trigger", PadControl::RightTrigger},
    {"dpad_up", PadControl::DPadUp},
    {"dpad_down", PadControl::DPadDown},
    {"dpad_left", PadControl::DPadLeft},
    {"dpad_right", PadControl::DPadRight},
};

// The button of that name (exact spelling); false when there is none.
constexpr bool PadButtonForName(std::string_view name, PadControl &control)
{
    for (const NamedPadButton &button : NamedPadButtons) {
        if (name == button.name) {
            control = button.control;
            return true;
        }
    }
    return false;
}

}  // namespace ws
