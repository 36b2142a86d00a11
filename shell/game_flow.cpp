#include "shell/game_flow.h"

#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/random.h"
#include "display/window_system.h"
#include "shell/action_router.h"
#include "shell/frame_loop.h"

#include <GL/gl.h>

#include <ctime>

namespace {

void DrawEmptyFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ws::SwapBuffers();
}

}  // namespace

int RunGame()
{
    Input.ResetKeyMap();
    Input.ClearHeldActions();
    if (!RunAction(Code::ActCreateWindow))
        return 1;
    Flags.GameStarted = false;
    Flags.GameOver = false;
    Flags.GameWon = false;
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    DrawFrame = DrawEmptyFrame;

    const bool loopEnded = RunFrameLoop();
    if (!loopEnded)
        return 1;
    RunAction(Code::ActDestroyWindow);
    return 0;
}
