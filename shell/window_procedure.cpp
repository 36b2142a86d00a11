// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/window_procedure.h"

#include "common/game_flags.h"
#include "common/held_actions.h"
#include "display/render_state.h"

// Empty until start-up binds it, which is why both uses below test it before calling.
std::function<void(double turn, double look)> MouseLook;
MouseFeel Mouse;

namespace {

// `key` indexes both KeyDown and KeyMap, so it must be below KeyCount.
void KeyDown(int key)
{
    const auto index = static_cast<std::size_t>(key);
    if (Input.KeyDown[index])
        return;  // auto-repeat of a key already held
    Input.KeyDown[index] = true;
    Input.HoldAction(Input.KeyMap[index]);
}

// The release of a key not marked as down is ignored, so it cannot let go of an action that
// something else holds. The map is read again here: it must not change while a key is down, or
// another action would be released than was held.
void KeyUp(int key)
{
    const auto index = static_cast<std::size_t>(key);
    if (!Input.KeyDown[index])
        return;
    Input.KeyDown[index] = false;
    Input.ReleaseAction(Input.KeyMap[index]);
}

}  // namespace

void WindowProcedure(const ws::WindowMessage &message)
{
    using Kind = ws::WindowMessage::Kind;
    switch (message.kind) {
    case Kind::Activate:
        Flags.Active = !message.minimised;
        break;
    case Kind::Size:
        ResizeView(message.width, message.height);
        break;
    case Kind::Close:
        ws::PostQuitMessage();
        break;
    case Kind::KeyDown:
        KeyDown(message.key);
        break;
    case Kind::KeyUp:
        KeyUp(message.key);
        break;
    case Kind::MouseMove:
        if (MouseLook) {
            // At the default 8 pixels per degree, a move of 16 pixels gives 2 degrees. Inverting
            // changes the sign of the tilt and leaves the turn alone.
            const double look = message.dy / Mouse.pixelsPerDegree;
            MouseLook(message.dx / Mouse.pixelsPerDegree, Mouse.invertLook ? -look : look);
        }
        break;
    case Kind::Look:
        if (MouseLook)
            MouseLook(message.turn, message.look);
        break;
    case Kind::LeftButtonDown:
        // The button bypasses the key map, so rebinding keys does not change it.
        Input.HoldAction(Code::ActFire);
        break;
    case Kind::LeftButtonUp:
        Input.ReleaseAction(Code::ActFire);
        break;
    case Kind::PadActionDown:
        Input.HoldAction(message.action);
        break;
    case Kind::PadActionUp:
        Input.ReleaseAction(message.action);
        break;
    case Kind::Quit:
        break;  // the frame loop ends on it before dispatching
    }
}
