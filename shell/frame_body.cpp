// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_body.h"

#include "display/display_modes.h"
#include "display/window_system.h"
#include "shell/end_sequence.h"
#include "shell/game_step.h"
#include "shell/hud_layout.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/scene_picture.h"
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

// The viewer's line along the bottom edge, in white whatever the scheme.
void DrawTimeBar(const std::string &text)
{
    constexpr int LineHeight = 32;
    constexpr int Margin = 8;
    glColor4d(1, 1, 1, 1);
    PrintLine(Margin, DisplayMode.CurrentResolution().height - LineHeight - Margin, 1, text.c_str());
}

ScenePicture PictureOf(const GameObjects &game, const std::optional<StepMoment> &between)
{
    if (between)
        return PictureBetweenSteps(game.scene, *game.balls, *game.shot, *game.player, *between);
    return PictureOfStep(game.scene, *game.shot, *game.player);
}

// The picture of `game` (between steps where `between` says), then the time
// bar over it unless `timeBar` is empty.
void DrawScene(const GameObjects &game, const std::optional<StepMoment> &between, const std::string &timeBar)
{
    const ScenePicture picture = PictureOf(game, between);
    // The colour buffer is not cleared: the scene covers the whole view.
    glClear(GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    ApplyCamera(picture.camera);
    DrawWorldScene(picture);

    SetColour(TextColour(game.scene.scheme));
    DrawHud(*game.player, game.flags.GameStarted);
    // Before the end sequence, whose swaps leave the back buffer undefined:
    // F8 in the game's last frame saves that frame. The time bar comes after,
    // so no picture of the game holds it.
    TakeRequestedScreenshot();
    if (!timeBar.empty())
        DrawTimeBar(timeBar);
}

}  // namespace

void DrawHud(const Player &player, bool gameStarted)
{
    const HudLayout hud = HudLayoutFor(DisplayMode.AtDesktop(), DisplayMode.CurrentResolution());
    if (!gameStarted) {
        PrintLine(hud.newGameHint.x, hud.newGameHint.y, 1, NewGameHint);
        return;
    }
    PrintLine(hud.lastSongHint.x, hud.lastSongHint.y, 1, LastSongHint);
    PrintLine(hud.firstSongHint.x, hud.firstSongHint.y, 1, FirstSongHint);
    PrintLine(hud.crosshair.x, hud.crosshair.y, 1, Crosshair);
    player.DrawScore(PrintLine);
}

void RunGameFrame(GameObjects &game, const FrameView &view)
{
    if (view.stepped)
        StepGame(game);
    if (view.shown)
        DrawScene(game, view.between, view.timeBar);

    if (game.flags.GameOver) {
        game.flags.Running = false;
        RunEndSequence(*game.sounds, game.flags.GameWon, view.shown);
    }
    if (!view.shown)
        return;
    ws::SwapBuffers();
    if (!game.flags.Running || !view.between)
        return;
    for (const StepMoment &moment : view.alsoShown) {
        DrawScene(game, moment, view.timeBar);
        ws::SwapBuffers(moment.reading);
    }
}
