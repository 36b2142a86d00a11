// SPDX-License-Identifier: GPL-2.0-or-later
// Game pads on SDL2's GameController API: the one file that knows SDL's pads.
#include "display/gamepad_sdl.h"

#include "common/outside_gate.h"
#include "display/gamepad_keys.h"

#include <algorithm>
#include <map>

namespace ws {
namespace {

// Carries SDL's controller events to one process-wide PadBoard and keeps the opened controllers
// beside it, both keyed by SDL's instance id. Translate opens and closes pads and maps SDL's
// buttons and axes to the board's own, while the board decides which messages come of them. Look
// hands the board the time since the previous call. The setters reach the same board, so they work
// before Start too.
struct Pads {
    bool started = false;
    PadBoard board;
    std::map<SDL_JoystickID, SDL_GameController *> open;
    std::uint32_t lastLook = 0;
};

Pads &PadState()
{
    static Pads pads;
    return pads;
}

// SDL's axes run from -32768 to 32767, so the lowest value divides to just under -1 and Translate
// clamps it.
constexpr double AxisFull = 32767.0;

// On false `control` is left unset and must not be read.
bool ControlFor(Uint8 button, PadControl &control)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: control = PadControl::SouthButton; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: control = PadControl::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_START: control = PadControl::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: control = PadControl::Back; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: control = PadControl::DPadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: control = PadControl::DPadRight; return true;
    case SDL_CONTROLLER_BUTTON_B: control = PadControl::EastButton; return true;
    case SDL_CONTROLLER_BUTTON_X: control = PadControl::WestButton; return true;
    case SDL_CONTROLLER_BUTTON_Y: control = PadControl::NorthButton; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: control = PadControl::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: control = PadControl::DPadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: control = PadControl::DPadDown; return true;
    default: return false;
    }
}

bool AxisFor(Uint8 axis, PadAxis &padAxis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: padAxis = PadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: padAxis = PadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: padAxis = PadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: padAxis = PadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: padAxis = PadAxis::RightTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: padAxis = PadAxis::LeftTrigger; return true;
    default: return false;
    }
}

void Open(int deviceIndex)
{
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    // A device index is good just for opening; later events name the pad by its instance id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts the openings of a controller, so closing the second one leaves the first in use.
    if (!PadState().open.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // announced twice: already open
        return;
    }
    PadState().board.Connect(id);
}

void Close(SDL_JoystickID id, std::deque<WindowMessage> &out)
{
    const auto found = PadState().open.find(id);
    if (found == PadState().open.end())
        return;
    // The board lets go of the pad's actions first, so their Up messages reach the queue; the
    // entry goes last because it holds the controller to close.
    PadState().board.Disconnect(id, out);
    SDL_GameControllerClose(found->second);
    PadState().open.erase(found);
}

}  // namespace

void SetPadFeel(const PadFeel &feel)
{
    PadState().board.SetFeel(feel);
}

void SetPadActions(const PadActions &actions)
{
    PadState().board.SetActions(actions);
}

void ReportPadButtons(bool report)
{
    PadState().board.ReportButtons(report);
}

bool PadButtonsReported()
{
    return PadState().board.ButtonsReported();
}

namespace pads {

void Start()
{
    Pads &p = PadState();
    // A failed start leaves `started` false, so a later call tries again.
    if (p.started || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return;
    p.started = true;
    // Without this the first Look would count its time from 0.
    p.lastLook = PadMilliseconds();  // apart from the game's clock on purpose (outside_gate.h)
}

bool Translate(const SDL_Event &event, std::deque<WindowMessage> &out)
{
    PadBoard &board = PadState().board;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which, out);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        PadControl control;
        if (ControlFor(event.cbutton.button, control))
            board.Press(event.cbutton.which, control, event.type == SDL_CONTROLLERBUTTONDOWN, out);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        PadAxis axis;
        // A trigger at 16384 gives just over 0.5 and counts as pressed; 16383 falls just short.
        if (AxisFor(event.caxis.axis, axis))
            board.MoveAxis(event.caxis.which, axis, std::clamp(event.caxis.value / AxisFull, -1.0, 1.0), out);
        return true;
    }
    default:
        return false;
    }
}

bool Look(WindowMessage &message)
{
    Pads &p = PadState();
    const std::uint32_t now = PadMilliseconds();
    // Unsigned subtraction survives the counter's wrap: from 4294967290 to 10 is 16 ms, or 0.016
    // seconds.
    const double seconds = static_cast<std::uint32_t>(now - p.lastLook) / 1000.0;
    // Moves on even when the sticks rest, so a stick pushed after a long rest does not turn for
    // the whole pause.
    p.lastLook = now;
    return p.board.Look(seconds, message);
}

}  // namespace pads
}  // namespace ws
