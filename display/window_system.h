#pragma once
#include <cstdint>

// The window-system services the game leans on: one window with an OpenGL
// context, display-mode changes, the cursor, the pointer, modal message boxes
// and the message queue. Only window_system_sdl.cpp knows how they are made;
// everything here speaks the game's own terms. All calls come from the one
// game thread.

namespace ws {

// What the window procedure is told; the platform's events are translated to
// these once, at the edge.
struct WindowMessage {
    enum class Kind {
        Activate,        // `minimised` says whether the window is now minimised
        Size,            // client area is now `width` x `height` pixels
        Close,           // the user asked to close the window
        KeyDown,         // `key` (virtual-key code) went down; a held key repeats it
        KeyUp,           // `key` came up
        MouseMove,       // the pointer moved by `dx`, `dy` pixels (right, down positive)
        LeftButtonDown,
        LeftButtonUp,
        Look,            // a pad's stick turns by `turn` and tilts by `look` degrees
                         // (right and down positive), as mouse motion does
        Quit,            // the queue's last word: the loop must end
    };
    Kind kind = Kind::Quit;
    int key = 0;
    bool minimised = false;
    int width = 0;
    int height = 0;
    int dx = 0;
    int dy = 0;
    double turn = 0;
    double look = 0;
};

// A Look message's `turn` and `look` are whole millionths of a degree, at
// most MaxLookDegrees either way, so they can be written down and read back
// exactly (a demo does).
constexpr double LookUnitsPerDegree = 1e6;
constexpr double MaxLookDegrees = 2000;

// Takes the oldest waiting message, if any, through Gate; never blocks.
bool PeekWindowMessage(WindowMessage &message);

// Game pads act through the messages above: their buttons and left stick as
// key down/up of the default keys (A Space, right shoulder and trigger F5,
// Start F4, Back F9, D-pad left/right Left/Right, stick W/S/A/D), their right
// stick as one Look message before each frame while it is out of its dead
// zone. Pads are looked for from the first RegisterWindowClass on.
struct PadFeel {
    double deadZone = 0.25;    // share of full deflection that counts as rest
    double turnSpeed = 180.0;  // degrees per second at full deflection
};
void SetPadFeel(const PadFeel &feel);
// The millisecond clock the right stick's turning is timed by (the system's
// by default); tests hand in one they set.
void SetPadClock(std::uint32_t (*clock)());

// Queues a Quit message behind the waiting ones.
void PostQuitMessage();

// Makes the window system ready for a window; false if it cannot be, which
// includes a display that cannot be reached (a window nobody could see is
// never made instead).
bool RegisterWindowClass();
// Undoes RegisterWindowClass; false if nothing was registered.
bool UnregisterWindowClass();

// Switches the screen to width x height at `bitsPerPixel` for the next
// full-screen window; false (and no change) when the display offers no such
// mode. A 24-bit display mode counts as matching a 32-bit request.
bool ChangeDisplayMode(int width, int height, int bitsPerPixel);
// Puts the desktop's own mode back.
void RestoreDisplayMode();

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
// Presents the back buffer.
void SwapBuffers();
// The window's drawing surface in pixels: its real size, whatever the last
// Size message said; 0 x 0 when there is no window.
void DrawableSize(int &width, int &height);

// The cursor counter: each call adds one (show) or takes one (hide); the
// cursor is visible while the count is 0 or more. Returns the new count.
int ShowCursor(bool show);

enum class MessageIcon { Information, Warning, Error };
// Every box's caption and text are also written to standard error, shown or
// not; when the platform cannot show a box, that is written there too and
// the box returns at once.
// A modal box with an OK button.
void MessageBoxOk(const char *text, const char *caption, MessageIcon icon);
// A modal box with Yes and No, asked through Gate; Return answers Yes,
// Escape answers No. A box that cannot be shown answers Yes.
bool MessageBoxYesNo(const char *text, const char *caption, MessageIcon icon);

// The platform's own message queue and Yes/No box.
bool PlatformPeekWindowMessage(WindowMessage &message);
bool PlatformMessageBoxYesNo(const char *text, const char *caption, MessageIcon icon);

// What the game's logic takes from the window system, the messages and the
// answers it acts on, passes this one point. It holds the platform's calls
// from program load on; a layer outside the game may stand in either (calling
// on what it replaced), so no receiver needs to know.
struct InputGate {
    bool (*peekMessage)(WindowMessage &message) = PlatformPeekWindowMessage;
    bool (*yesNo)(const char *text, const char *caption, MessageIcon icon) = PlatformMessageBoxYesNo;
};
extern InputGate Gate;

}  // namespace ws
