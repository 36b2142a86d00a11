// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/window_procedure.h"

#include "display/render_state.h"

std::function<void(double turn, double look)> MouseLook;
MouseFeel Mouse;

namespace {

// Marks the key as down and holds the action the map gives it. `key` indexes both arrays directly,
// so it must lie within them.
void KeyDown(InputState &input, int key)
{
    const auto index = static_cast<std::size_t>(key);
    if (input.KeyDown[index])
        return;  // auto-repeat of a key already held
    input.KeyDown[index] = true;
    input.HoldAction(input.KeyMap[index]);
}

void KeyUp(InputState &input, int key)
{
    const auto index = static_cast<std::size_t>(key);
    // A release without a recorded press is dropped, so it cannot let go of an action that
    // something else holds.
    if (!input.KeyDown[index])
        return;
    input.KeyDown[index] = false;
    // The action is looked up again here, so the map must not change while a key is down, or a
    // different action would be released than was held.
    input.ReleaseAction(input.KeyMap[index]);
}

}  // namespace

void WindowProcedure(GameState &game, const ws::WindowMessage &message)
{
    using Kind = ws::WindowMessage::Kind;
    switch (message.kind) {
    case Kind::Activate:
        game.flags.Active = !message.minimised;
        break;
    case Kind::Size:
        ResizeView(message.width, message.height);
        break;
    case Kind::Close:
        ws::PostQuitMessage();
        break;
    case Kind::KeyDown:
        KeyDown(game.input, message.key);
        break;
    case Kind::KeyUp:
        KeyUp(game.input, message.key);
        break;
    case Kind::MouseMove:
        // Calling an empty std::function throws, so motion is dropped until a receiver is bound.
        if (MouseLook) {
            // At 8 pixels per degree, a move of 16 pixels down gives a look of 2 degrees, or -2
            // with invertLook.
            const double look = message.dy / Mouse.pixelsPerDegree;
            MouseLook(message.dx / Mouse.pixelsPerDegree, Mouse.invertLook ? -look : look);
        }
        break;
    case Kind::Look:
        if (MouseLook)
            MouseLook(message.turn, message.look);
        break;
    case Kind::LeftButtonDown:
        game.input.HoldAction(Code::ActFire);
        break;
    case Kind::LeftButtonUp:
        game.input.ReleaseAction(Code::ActFire);
        break;
    case Kind::PadActionDown:
        game.input.HoldAction(message.action);
        break;
    case Kind::PadActionUp:
        game.input.ReleaseAction(message.action);
        break;
    case Kind::Quit:
        break;  // the frame loop ends on it before dispatching
    case Kind::PadButtonDown:
        break;  // a playback's viewer's: the pad acts on the game through its actions
    }
}
