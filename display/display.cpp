// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/display.h"

#include "common/held_actions.h"
#include "common/outside_gate.h"
#include "display/render_state.h"

DisplayModeState DisplayMode;
std::function<void()> OnWindowCreated;
PixelFormatRequest PixelRequest;

namespace {

// What the open window holds; each is given up by CloseGameWindow.
struct Held {
    bool window = false;
    bool deviceContext = false;
    bool renderingContext = false;
};
// Lets CloseGameWindow run after a half-finished opening or twice in a row without destroying a
// window or context that is not there.
Held held;

constexpr const char *FullScreenQuestion =
    "The Requested FullScreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?";

void ShutdownError(const char *text)
{
    ws::MessageBoxOk(text, "SHUTDOWN ERROR", ws::MessageIcon::Information);
}

// A failure after the window was asked for: release it all, then tell the user.
bool FailOpening(const char *text)
{
    CloseGameWindow();
    ws::MessageBoxOk(text, "ERROR", ws::MessageIcon::Warning);
    return false;
}

bool OpenInCurrentMode()
{
    // The window system has said why it has no desktop.
    if (DisplayMode.AtDesktop() && !ws::DesktopSize(DisplayMode.Desktop.width, DisplayMode.Desktop.height))
        return false;
    const Resolution mode = DisplayMode.CurrentResolution();
    return OpenGameWindow(WindowTitle, mode.width, mode.height, DisplayMode.CurrentColourDepth(),
                          DisplayMode.FullScreen);
}

void RunOnWindowCreated()
{
    // Calling an empty std::function throws, so the hook may be left unset.
    if (OnWindowCreated)
        OnWindowCreated();
}

// The shared steps of the three mode-changing actions: close, forget the
// press, change the mode, open again.
template <typename ChangeMode>
bool ReopenWith(InputState &input, ActionCode code, ChangeMode changeMode)
{
    CloseGameWindow();
    input.ForgetPresses(code);
    changeMode();
    if (!OpenInCurrentMode())
        return false;
    RunOnWindowCreated();
    return true;
}

}  // namespace

bool OpenGameWindow(const char *title, int width, int height, int colourDepth, bool fullScreen)
{
    DisplayMode.FullScreen = fullScreen;

    // The window system has said why: no display, where no box could be shown.
    if (!ws::RegisterWindowClass())
        return false;

    // The desktop's own size needs no switch, so nothing to ask either.
    if (DisplayMode.FullScreen && !DisplayMode.AtDesktop() && !ws::ChangeDisplayMode(width, height, colourDepth)) {
        if (ws::MessageBoxYesNo(FullScreenQuestion, "Project Morvath Error", ws::MessageIcon::Warning)) {
            DisplayMode.FullScreen = false;
        } else {
            ws::MessageBoxOk("The program will now close", "ERROR", ws::MessageIcon::Error);
            return false;
        }
    }

    if (DisplayMode.FullScreen)
        ws::ShowCursor(false);

    if (!PixelRequest.filled) {
        // Filled once: later colour-depth changes reach only the display mode.
        PixelRequest.format.colourBits = colourDepth;
        PixelRequest.format.depthBits = DepthBufferBits;
    }
    if (!ws::CreateGameWindow(title, width, height, DisplayMode.FullScreen, PixelRequest.format))
        return FailOpening("Window creation error");
    held.window = true;
    PixelRequest.filled = true;

    held.deviceContext = true;  // the window's own drawing surface comes with it
    if (!ws::ChoosePixelFormat())
        return FailOpening("Can't Find A Suitable PixelFormat.");
    if (!ws::CreateGLContext())
        return FailOpening("Can't Create A GL Rendering Context.");
    held.renderingContext = true;
    if (!ws::MakeGLContextCurrent(true))
        return FailOpening("Can't Activate The GL Rendering Context.");

    ws::ShowGameWindow();
    ResizeView(width, height);
    if (!InitRenderState())
        return FailOpening("Initialization Failed.");
    return true;
}

// Releases in the reverse order of opening: the context is let go and deleted, then the window is
// destroyed, and the class goes last. A step that fails is told in a box but does not stop the
// later ones, and its flag is cleared all the same, so it is not tried again.
void CloseGameWindow()
{
    if (DisplayMode.FullScreen) {
        ws::RestoreDisplayMode();
        ws::ShowCursor(true);
    }
    if (held.renderingContext) {
        if (!ws::MakeGLContextCurrent(false))
            ShutdownError("Release of DC and RC failed.");
        if (!ws::DeleteGLContext())
            ShutdownError("Release Rendering Context Failed.");
        held.renderingContext = false;
    }
    held.deviceContext = false;  // nothing to give back: it goes with the window
    if (held.window) {
        if (!ws::DestroyGameWindow())
            ShutdownError("Could Not Release hWnd.");
        held.window = false;
    }
    if (!ws::UnregisterWindowClass())
        ShutdownError("Could Not Unregister Class");
}

bool ActNextResolution(InputState &input)
{
    return ReopenWith(input, Code::ActNextResolution, [] { DisplayMode.NextResolution(); });
}

bool ActNextColourDepth(InputState &input)
{
    return ReopenWith(input, Code::ActNextColourDepth, [] { DisplayMode.NextColourDepth(); });
}

bool ActToggleFullScreen(InputState &input)
{
    if (!ReopenWith(input, Code::ActToggleFullScreen, [] { DisplayMode.FullScreen = !DisplayMode.FullScreen; }))
        return false;
    ws::ShowCursor(!DisplayMode.FullScreen);
    return true;
}

bool ActCreateWindow()
{
    if (!OpenInCurrentMode())
        return false;
    RunOnWindowCreated();
    return true;
}

void StartWindowed()
{
    // Sets the mode only; the window itself comes with a later opening, such as ActCreateWindow.
    DisplayMode.FullScreen = false;
    // F3 leaves the cursor counter one above where it started.
    ws::ShowCursor(true);
}

bool ActDestroyWindow()
{
    // Release failures show up as message boxes, not in the result.
    CloseGameWindow();
    return true;
}
