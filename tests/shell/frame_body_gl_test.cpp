// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frame_body.h"

#include "display/display_modes.h"
#include "tests/assets/test_files.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/bmp_reader.h"
#include "world/screenshot.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {
// The window has the size of the display mode the text is placed in.
constexpr int Width = 640;
constexpr int Height = 480;

// Per cent of the 24-bit bottom-up BMP's pixels that are pure green.
int GreenPercent(const std::vector<std::uint8_t> &file)
{
    const BmpFields fields = ParseBmpFields(file);
    const std::size_t rowBytes = (3 * static_cast<std::size_t>(fields.width) + 3) & ~std::size_t{3};
    int green = 0;
    for (int y = 0; y < fields.height; ++y)
        for (int x = 0; x < fields.width; ++x) {
            const std::size_t at =
                fields.dataOffset + rowBytes * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x);
            green += file.at(at) == 0 && file.at(at + 1) == 255 && file.at(at + 2) == 0;
        }
    return 100 * green / (fields.width * fields.height);
}

// A game under way: its objects made, the sounds' bank a fresh one.
void StartGame(GameObjects &game)
{
    game.balls.emplace(game.random);
    game.shot.emplace();
    game.sounds = &GameSounds.emplace();
    game.player.emplace();
    game.flags.GameStarted = true;
}

// F8 held in the frame that ends the game saves that frame's picture, not
// what the end text's scrolling (and its buffer swaps) left behind.
TEST(RunGameFrame, TheLastFrameOfAGameIsWhatItsScreenshotShows)
{
    TempDir dir;
    WorkingDirectory inDir{dir.Path()};
    DisplayMode.ResolutionIndex = 0;  // 640 x 480
    GlTestWindow window(Width, Height);
    ASSERT_TRUE(window.opened);
    GameObjects game;
    StartGame(game);
    game.flags.GameOver = true;
    game.flags.Running = true;

    // The frame does not clear the colour buffer: where it draws nothing,
    // this green stays in its picture.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);  // the game's, which the end text is cleared with
    ActScreenshot();
    RunGameFrame(game, FrameView{});

    EXPECT_FALSE(game.flags.Running);
    const auto file = ReadWholeFile(ScreenshotFileName);
    ASSERT_GT(file.size(), 54u);
    EXPECT_GT(GreenPercent(file), 50);
}

// A playback's viewer who leaves the end of a game (its end text, or a quit)
// keeps the game running into the frames the playback puts back; one who
// lets it be ends the game as before.
TEST(RunGameFrame, AnEndThePlaybackGivesWayLeavesTheGameRunning)
{
    DisplayMode.ResolutionIndex = 0;  // 640 x 480
    GlTestWindow window(Width, Height);
    ASSERT_TRUE(window.opened);
    const struct {
        bool gameOver;
        bool givesWay;
        bool runningAfter;
    } cases[] = {
        {true, true, true},    // before the end text: none runs
        {false, true, true},   // a quit
        {false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.gameOver ? "game over" : "quit") + (c.givesWay ? ", given way" : ""));
        GameObjects game;
        StartGame(game);
        game.flags.GameOver = c.gameOver;
        game.flags.Running = c.gameOver;
        FrameView view;
        view.stepped = false;
        view.endWaits = true;
        int asked = 0;
        view.endGivesWay = [&asked, &c] {
            ++asked;
            return c.givesWay;
        };
        RunGameFrame(game, view);
        EXPECT_EQ(game.flags.Running, c.runningAfter);
        EXPECT_EQ(asked, 1);
    }
}
}  // namespace
