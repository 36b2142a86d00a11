// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_body.h"

#include "display/display_modes.h"
#include "display/window_system.h"
#include "shell/caption_draw.h"
#include "shell/end_sequence.h"
#include "shell/game_step.h"
#include "shell/hud_layout.h"
#include "world/colour_scheme.h"
#include "world/font.h"
#include "world/scene_picture.h"
#include "world/screenshot.h"
#include "world/time_bar_draw.h"
#include "world/world_scene.h"

#include <GL/gl.h>

namespace {

void SetColour(const SchemeColour &colour)
{
    glColor4d(colour.r, colour.g, colour.b, colour.a);
}

ScenePicture PictureOf(const GameObjects &game, const std::optional<StepMoment> &between)
{
    if (between)
        return PictureBetweenSteps(game.scene, *game.balls, *game.shot, *game.player, *between, game.clock);
    return PictureOfStep(game.scene, *game.shot, *game.player);
}

// The picture of `game` (between steps where `between` says), then the time
// bar over it when it is shown.
void DrawScene(const GameObjects &game, const std::optional<StepMoment> &between, const TimeBarView &timeBar)
{
    const ScenePicture picture = PictureOf(game, between);
    // The colour buffer is not cleared: the scene covers the whole view.
    glClear(GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    ApplyCamera(picture.camera);
    DrawWorldScene(picture);

    SetColour(TextColour(game.scene.scheme));
    DrawHud(*game.player, game.flags.GameStarted);
    DrawStoryCaption(game.captions, game.sounds->Timeline(), between ? between->reading : GateTally().lastClock,
                     game.flags.GameStarted);
    // Before the end sequence, whose swaps leave the back buffer undefined:
    // F8 in the game's last frame saves that frame. The time bar comes after,
    // so no picture of the game holds it.
    TakeRequestedScreenshot();
    DrawTimeBar(timeBar);
}

}  // namespace

void DrawHud(const Player &player, bool gameStarted)
{
    const HudLayout hud =
        HudLayoutFor(DisplayMode.AtDesktop(), DisplayMode.CurrentResolution(), DisplayMode.WantedTextScale());
    const auto print = [&hud](TextSpot spot, const char *text) {
        PrintScaledText(spot.x, spot.y, hud.scale, 1, text);
    };
    if (!gameStarted) {
        print(hud.newGameHint, NewGameHint);
        return;
    }
    print(hud.lastSongHint, LastSongHint);
    print(hud.firstSongHint, FirstSongHint);
    print(hud.crosshair, Crosshair);
    // The score places itself at scale 1, from the top-left corner.
    player.DrawScore([&hud](int x, int y, int set, const char *text) {
        PrintScaledText(x * hud.scale, y * hud.scale, hud.scale, set, text);
    });
}

void RunGameFrame(GameObjects &game, const FrameView &view)
{
    if (view.stepped)
        StepGame(game);
    if (view.shown)
        DrawScene(game, view.between, view.timeBar);

    // The game ends in this frame, with its end text or by a quit, unless
    // the view's playback holds the end or gives it way.
    const bool ends = game.flags.GameOver || !game.flags.Running;
    const bool waited = ends && view.endWaits && view.shown;
    if (waited)
        ws::SwapBuffers();  // the picture stays while the end waits
    if (ends && view.endGivesWay && view.endGivesWay()) {
        game.flags.Running = true;
        return;
    }
    if (game.flags.GameOver) {
        game.flags.Running = false;
        if (RunEndSequence(*game.sounds, game.flags.GameWon, view.shown) && view.endGivesWay &&
            view.endGivesWay()) {
            game.flags.Running = true;
            return;
        }
    }
    if (!view.shown || (waited && !game.flags.GameOver))
        return;
    ws::SwapBuffers();
    if (!game.flags.Running || !view.between)
        return;
    for (const StepMoment &moment : view.alsoShown) {
        DrawScene(game, moment, view.timeBar);
        ws::SwapBuffers(moment.reading);
    }
}
