#include "shell/action_router.h"

#include "common/game_flags.h"
#include "common/held_actions.h"
#include "display/display.h"

namespace {

bool Quit()
{
    Flags.Running = false;
    Input.ReleaseAction(Code::ActQuit);
    return true;
}

}  // namespace

bool RunAction(ActionCode code)
{
    switch (code) {
    case Code::ActQuit:
        return Quit();
    case Code::ActNextResolution:
        return ActNextResolution();
    case Code::ActNextColourDepth:
        return ActNextColourDepth();
    case Code::ActToggleFullScreen:
        return ActToggleFullScreen();
    case Code::ActCreateWindow:
        return ActCreateWindow();
    case Code::ActDestroyWindow:
        return ActDestroyWindow();
    default:
        return true;
    }
}
