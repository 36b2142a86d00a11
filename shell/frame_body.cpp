// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_body.h"

#include "common/game_flags.h"
#include "display/window_system.h"
#include "shell/end_sequence.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/screenshot.h"
#include "world/world_scene.h"

#include <GL/gl.h>

namespace {

void SetColour(const SchemeColour &colour)
{
    glColor4d(colour.r, colour.g, colour.b, colour.a);
}

void PrintLine(int x, int y, int set, const char *text)
{
    PrintText(x, y, set, "%s", text);
}

}  // namespace

void DrawHud(const Player &player)
{
    if (!Flags.GameStarted) {
        PrintLine(320, 730, 1, NewGameHint);
        return;
    }
    PrintLine(0, 730, 1, LastSongHint);
    PrintLine(0, 700, 1, FirstSongHint);
    PrintLine(501, 373, 1, Crosshair);
    player.DrawScore(PrintLine);
}

void DrawGameFrame(GameObjects &game)
{
    // The colour buffer is not cleared: the scene covers the whole view.
    glClear(GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    game.player->Apply(*game.balls);
    DrawWorldScene(*game.balls, *game.shot, *game.player);

    SetColour(TextColour());
    DrawHud(*game.player);
    // Before the end sequence, whose swaps leave the back buffer undefined:
    // F8 in the game's last frame saves that frame.
    TakeRequestedScreenshot();

    if (Flags.GameOver) {
        Flags.Running = false;
        RunEndSequence(*game.sounds, Flags.GameWon);
    }

    // The tint of the next frame's scene, which modulates every texture.
    SetColour(SceneTint());
    ws::SwapBuffers();
}
