// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/pad_controls.h"
#include "common/window_message.h"

#include <cstdint>
#include <optional>

// The window-system services the game leans on: one window with an OpenGL
// context, display-mode changes, the cursor, the pointer, modal message boxes
// and the message queue. Only window_system_sdl.cpp knows how they are made;
// everything here speaks the game's own terms. All calls come from the one
// game thread.

namespace ws {

// Messages and boxes reach the game through the outside gate
// (common/outside_gate.h): ws::PeekWindowMessage, ws::MessageBoxYesNo,
// ws::MessageBoxOk.

// Game pads act through the messages above: each control holds its action
// (PadActionDown/Up; see common/pad_controls.h for the controls and their
// default actions), whatever keys the key map binds, and their right stick
// makes one Look message before each frame while it is out of its dead
// zone. Pads are looked for from the first RegisterWindowClass on.
struct PadFeel {
    double deadZone = 0.25;    // share of full deflection that counts as rest
    double turnSpeed = 180.0;  // degrees per second at full deflection
};
void SetPadFeel(const PadFeel &feel);
// Which action each pad control holds (common/pad_controls.h; DefaultPadActions
// until set).
void SetPadActions(const PadActions &actions);
// While on (off at first), every pad button or trigger that goes down also
// makes a PadButtonDown message naming it, whatever action it holds: for a
// playback, whose viewer's pad buttons are the same whatever the game's
// settings. Switched for a run with a ScopedSwitch (common/scoped_switch.h).
void ReportPadButtons(bool report);
bool PadButtonsReported();
// The right stick's turning is timed by the outside gate's pads' clock
// (PadMilliseconds), never by the game's clock: see outside_gate.h.

// Queues a Quit message behind the waiting ones.
void PostQuitMessage();

// Makes the window system ready for a window; false if it cannot be, which
// includes a display that cannot be reached (a window nobody could see is
// never made instead): that is then told in one line on standard error,
// "vantrel: no display to open a window on (<why>)".
bool RegisterWindowClass();
// For a video: from now on the window system draws where nobody sees it,
// with no display needed, and every display mode asked for is offered (the
// window takes the mode's size). Must come before the first
// RegisterWindowClass; false when no such drawing can be had. Play never
// calls it: a game nobody can see is never started.
bool UseUnseenVideo();

// Undoes RegisterWindowClass; false if nothing was registered.
bool UnregisterWindowClass();

// Switches the screen to width x height at `bitsPerPixel` for the next
// full-screen window; false (and no change) when the display offers no such
// mode. A 24-bit display mode counts as matching a 32-bit request.
bool ChangeDisplayMode(int width, int height, int bitsPerPixel);
// Puts the desktop's own mode back.
void RestoreDisplayMode();
// The size of the desktop's own mode (the first screen's), starting the
// window system if need be; false, said in one line on standard error, when
// it cannot be had. Unseen, it is the unseen driver's screen.
bool DesktopSize(int &width, int &height);

// Pixel-format request: double-buffered RGBA with the given colour and
// depth-buffer bits.
struct PixelFormat {
    int colourBits = 32;
    int depthBits = 24;
};

// Creates the (not yet shown) window whose client area is width x height,
// covering the screen in the changed mode when `fullScreen`; otherwise the
// user can resize and maximise it, and Size messages follow. Returns false if
// no window could be made.
bool CreateGameWindow(const char *title, int width, int height, bool fullScreen,
                      const PixelFormat &format);
// Destroys the window; false if there was none.
bool DestroyGameWindow();
// A double-buffered RGBA format with a depth buffer is available for the window.
bool ChoosePixelFormat();
// Creates the OpenGL (compatibility) context; false if none could be made.
bool CreateGLContext();
// Makes the context current on the window (or, with `current` false, releases it).
bool MakeGLContextCurrent(bool current);
// Deletes the context; false if there was none.
bool DeleteGLContext();
// Shows the window in front with the keyboard focus.
void ShowGameWindow();
// Whether buffer swaps wait for the display's refresh (true by default);
// takes effect when a context next becomes current.
void SetVerticalSync(bool on);
// The refresh rate in Hz of the display the window is on (the first display
// before a window exists); 0 when it reports none.
int DisplayRefreshRate();
// Presents the back buffer: the frame's picture, or with `laterReading` one
// drawn again at that later clock reading (common/outside_gate.h, FrameView).
void SwapBuffers(std::optional<std::uint32_t> laterReading = std::nullopt);

// Told of every presentation, just before it, while the back buffer holds
// the finished picture and the GL context is current (a video reads it
// there), with the later reading a picture drawn again was drawn at. Set by
// the run that wants it, which owns the watcher; null stops it.
class PresentationWatcher {
public:
    virtual ~PresentationWatcher() = default;
    virtual void Presenting(std::optional<std::uint32_t> laterReading) = 0;
};
void WatchPresentations(PresentationWatcher *watcher);
PresentationWatcher *PresentationsWatched();
// The window's drawing surface in pixels: its real size, whatever the last
// Size message said; 0 x 0 when there is no window.
void DrawableSize(int &width, int &height);

// The cursor counter: each call adds one (show) or takes one (hide); the
// cursor is visible while the count is 0 or more. Returns the new count.
int ShowCursor(bool show);

// Every box's caption and text are also written to standard error, shown or
// not; when the platform cannot show a box, that is written there too and
// the box returns at once. This holds for the platform's boxes
// (platform_outside.h); the game shows them through the outside gate.

// Sleeps until the platform has a message waiting (it is left in the queue)
// or `milliseconds` have passed; returns at once when one waits already or
// there is no window system. The frame loop waits so while no frame runs,
// instead of asking the queue again at once. It takes nothing from outside,
// so it is no call of the outside gate.
void WaitForWindowMessage(int milliseconds);
}  // namespace ws
