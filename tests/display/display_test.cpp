// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/display.h"
#include "display/render_state.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/live_world.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ShownBox {
    std::string text;
    std::string caption;
    ws::MessageIcon icon;
};

// Records every box the Display shows and answers Yes/No boxes with `answer`.
std::vector<ShownBox> shown;
bool answer = true;

// The platform, with its boxes recorded, and Yes/No boxes answered.
class BoxRecordingWorld final : public LiveWorld {
public:
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override
    {
        shown.push_back({text, caption, icon});
        return answer;
    }
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override
    {
        shown.push_back({text, caption, icon});
    }
};

// The cursor counter is process-wide: tests compare against their own start.
int CursorCount()
{
    const int count = ws::ShowCursor(true) - 1;
    ws::ShowCursor(false);
    return count;
}

constexpr const char *Question =
    "The Requested FullScreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?";

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shown.clear();
        answer = true;
        DisplayMode = DisplayModeState{};
        PixelRequest = PixelFormatRequest{};
        OnWindowCreated = nullptr;
    }
    void TearDown() override
    {
        CloseGameWindow();
        OnWindowCreated = nullptr;
    }

    BoxRecordingWorld world;
    GateOpening opening{world};
    InputState input;
};

TEST_F(DisplayTest, AnOpenedWindowHasTheFixedRenderStateAndTheGameProjection)
{
    ASSERT_TRUE(OpenGameWindow(WindowTitle, 320, 200, 32, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint depthBits = 0, viewport[4] = {};
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_GE(depthBits, 24);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 200);

    // f / aspect and f, with f = 1 / tan(22.5 degrees)
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const double f = 2.414213562373095;
    EXPECT_NEAR(projection[0], f / 1.6, 1e-6);
    EXPECT_NEAR(projection[5], f, 1e-6);

    ResizeView(320, 0);  // a height of 0 counts as 1
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[0], f / 320.0, 1e-9);
}

// The test display offers exactly the starting mode of the configuration.
constexpr Resolution Offered = ResolutionTable[InitialResolutionIndex];

TEST_F(DisplayTest, AnOfferedFullScreenModeOpensWithoutAsking)
{
    const int before = CursorCount();
    ASSERT_TRUE(OpenGameWindow(WindowTitle, Offered.width, Offered.height, 32, true));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(DisplayMode.FullScreen);
    EXPECT_EQ(CursorCount(), before - 1) << "full screen hides the cursor once";
}

TEST_F(DisplayTest, AModeNotOfferedAnsweredYesOpensWindowed)
{
    const int before = CursorCount();
    ASSERT_TRUE(OpenGameWindow(WindowTitle, 640, 480, 32, true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question);
    EXPECT_EQ(shown[0].caption, "Project Morvath Error");
    EXPECT_EQ(shown[0].icon, ws::MessageIcon::Warning);
    EXPECT_FALSE(DisplayMode.FullScreen);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(CursorCount(), before) << "a windowed opening leaves the cursor alone";
}

TEST_F(DisplayTest, AModeNotOfferedAnsweredNoClosesWithASecondMessage)
{
    answer = false;
    EXPECT_FALSE(OpenGameWindow(WindowTitle, 640, 480, 16, true));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "The program will now close");
    EXPECT_EQ(shown[1].caption, "ERROR");
    EXPECT_EQ(shown[1].icon, ws::MessageIcon::Error);
    EXPECT_FALSE(PixelRequest.filled) << "no window was asked for";
}

TEST_F(DisplayTest, ClosingWithNothingHeldOnlyReportsTheUnregisteredClass)
{
    CloseGameWindow();
    DisplayMode.FullScreen = false;
    shown.clear();
    CloseGameWindow();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Could Not Unregister Class");
    EXPECT_EQ(shown[0].caption, "SHUTDOWN ERROR");
    EXPECT_EQ(shown[0].icon, ws::MessageIcon::Information);
}

// The display connection lives for the whole process, so each case runs in
// a process of its own that has never reached a display. No window opens,
// not an invisible stand-in either (the player would never see the game),
// and no box is tried: one line says why.
TEST(WindowSystemStart, WithoutAReachableDisplayNoWindowOpensAndOneLineSaysWhy)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *x11;
        const char *wayland;
        const char *told;  // the line on standard error, as a regular expression
    };
    const Case cases[] = {
        {nullptr, nullptr, "^vantrel: no display to open a window on \\(DISPLAY and WAYLAND_DISPLAY are unset\\)\n$"},
        {"", "", "^vantrel: no display to open a window on \\(DISPLAY and WAYLAND_DISPLAY are unset\\)\n$"},
        {":65000", nullptr, "^vantrel: no display to open a window on \\(SDL: [^\n]+\\)\n$"},  // no server there
    };
    for (const Case &c : cases) {
        EXPECT_EXIT(
            {
                for (const auto &[name, value] : {std::pair{"DISPLAY", c.x11}, std::pair{"WAYLAND_DISPLAY", c.wayland}})
                    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
                shown.clear();
                BoxRecordingWorld world;
                const GateOpening opening(world);
                const bool opened = OpenGameWindow("Vantrel test", 640, 480, 32, false);
                std::exit(!opened && shown.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), c.told)
            << "DISPLAY " << (c.x11 ? c.x11 : "unset") << ", WAYLAND_DISPLAY " << (c.wayland ? c.wayland : "unset");
    }
}

TEST_F(DisplayTest, NextResolutionCyclesTheRowsAndRemakesTheContext)
{
    int openings = 0;
    OnWindowCreated = [&] { ++openings; };
    ASSERT_TRUE(ActCreateWindow());
    // F1 steps through the rows and wraps back to the starting one.
    const std::vector<int> expectedWidths =
        IsRelease10 ? std::vector<int>{640, 800, 1024} : std::vector<int>{640, 800, 1024, 1680};
    for (int width : expectedWidths) {
        ASSERT_TRUE(ActNextResolution(input));
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], width);
        EXPECT_EQ(DisplayMode.CurrentResolution().width, width);
    }
    EXPECT_EQ(openings, 1 + static_cast<int>(expectedWidths.size()));
    // 640 x 480 is not offered by the test display; after the Yes the game
    // stays windowed, so nothing is asked again.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(DisplayMode.FullScreen);
}

TEST_F(DisplayTest, TheDesktopRowOpensAtTheDesktopsSizeAndF1ComesBackToIt)
{
    int desktopWidth = 0, desktopHeight = 0;
    ASSERT_TRUE(ws::DesktopSize(desktopWidth, desktopHeight));
    DisplayMode.ResolutionIndex = DesktopRow;
    DisplayMode.DesktopOffered = true;
    DisplayMode.ColourDepthIndex = 0;  // 16 bits, a mode the test display lacks
    ASSERT_TRUE(ActCreateWindow());
    // Full screen with no mode switch, so no question whatever modes the display offers.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(DisplayMode.FullScreen);
    const auto expectDrawnAt = [](int width, int height) {
        int drawnWidth = 0, drawnHeight = 0;
        ws::DrawableSize(drawnWidth, drawnHeight);
        EXPECT_EQ(drawnWidth, width);
        EXPECT_EQ(drawnHeight, height);
        EXPECT_EQ(DisplayMode.CurrentResolution().width, width);
        EXPECT_EQ(DisplayMode.CurrentResolution().height, height);
    };
    expectDrawnAt(desktopWidth, desktopHeight);
    // F1 steps through every row of the table, then back to the desktop's size.
    DisplayMode.FullScreen = false;  // the rows the test display lacks would ask
    for (int row = 0; row < ResolutionCount; ++row) {
        ASSERT_TRUE(ActNextResolution(input));
        EXPECT_EQ(DisplayMode.ResolutionIndex, row);
    }
    ASSERT_TRUE(ActNextResolution(input));
    ASSERT_TRUE(DisplayMode.AtDesktop());
    expectDrawnAt(desktopWidth, desktopHeight);
    EXPECT_TRUE(shown.empty());
}

TEST_F(DisplayTest, ColourDepthAlternatesButThePixelRequestKeepsItsFirstDepth)
{
    DisplayMode.FullScreen = false;
    ASSERT_TRUE(ActCreateWindow());
    ASSERT_TRUE(ActNextColourDepth(input));
    EXPECT_EQ(DisplayMode.CurrentColourDepth(), 16);
    ASSERT_TRUE(ActNextColourDepth(input));
    EXPECT_EQ(DisplayMode.CurrentColourDepth(), 32);
    ASSERT_TRUE(ActNextColourDepth(input));
    EXPECT_EQ(PixelRequest.format.colourBits, 32);
    EXPECT_EQ(PixelRequest.format.depthBits, IsRelease10 ? 16 : 24);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, PixelRequest.format.depthBits);
}

TEST_F(DisplayTest, ToggleFullScreenKeepsTheCursorHiddenOnlyWhileFullScreen)
{
    const int before = CursorCount();
    ASSERT_TRUE(ActCreateWindow());  // the starting mode, full screen
    EXPECT_EQ(CursorCount(), before - 1);
    ASSERT_TRUE(ActToggleFullScreen(input));
    EXPECT_FALSE(DisplayMode.FullScreen);
    EXPECT_EQ(CursorCount(), before + 1) << "the platform counter: shown while windowed";
    ASSERT_TRUE(ActToggleFullScreen(input));
    EXPECT_TRUE(DisplayMode.FullScreen);
    EXPECT_EQ(CursorCount(), before - 1) << "hidden again while full screen";
    EXPECT_TRUE(shown.empty());
}

// The real modal box, answered from the keyboard as a player would.
bool AnswerRealBox(const char *key)
{
    const std::string script =
        std::string("for i in $(seq 100); do id=$(xwininfo -root -tree | awk '/\"Project Morvath Error\"/{print $1}');"
                    " if [ -n \"$id\" ]; then sleep 0.3; xdotool key --window $id ") +
        key + "; exit 0; fi; sleep 0.1; done; exit 1";
    std::thread presser([script] { EXPECT_EQ(std::system(script.c_str()), 0) << "no box to answer appeared"; });
    const bool result = ws::MessageBoxYesNo(Question, "Project Morvath Error", ws::MessageIcon::Warning);
    presser.join();
    return result;
}

TEST(WindowSystemMessageBox, ReturnAnswersYesAndEscapeAnswersNo)
{
    const LiveGate gate;
    EXPECT_TRUE(AnswerRealBox("Return"));
    EXPECT_FALSE(AnswerRealBox("Escape"));
}

}  // namespace

namespace {

// While the cursor is hidden (full screen) the window holds the pointer and
// reports relative motion, so turning never stalls at a screen edge.
TEST_F(DisplayTest, PointerMotionArrivesAsRelativeMovesWhileTheCursorIsHidden)
{
    ASSERT_TRUE(OpenGameWindow(WindowTitle, Offered.width, Offered.height, 32, true));
    // Earlier tests may have left the process-wide counter anywhere.
    while (CursorCount() >= 0)
        ws::ShowCursor(false);
    ws::WindowMessage message;
    for (int i = 0; i < 20; ++i) {  // let the window settle and take the focus
        while (ws::PeekWindowMessage(message)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int dx = 0, dy = 0;
    for (int step = 0; step < 5; ++step) {
        ASSERT_EQ(std::system("xdotool mousemove_relative -- 1000 0"), 0);
        ASSERT_EQ(std::system("xdotool mousemove_relative -- 0 -30"), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (ws::PeekWindowMessage(message))
            if (message.kind == ws::WindowMessage::Kind::MouseMove) {
                dx += message.dx;
                dy += message.dy;
            }
    }
    EXPECT_GE(dx, 4000) << "motion beyond the screen edge keeps arriving";
    EXPECT_LT(dy, 0);
}

}  // namespace
