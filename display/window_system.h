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
        Quit,            // the queue's last word: the loop must end
    };
    Kind kind = Kind::Quit;
    int key = 0;
    bool minimised = false;
    int width = 0;
    int height = 0;
    int dx = 0;
    int dy = 0;
};

// Takes the oldest waiting message, if any, through Gate; never blocks.
bool PeekWindowMessage(WindowMessage &message);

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
// covering the screen in the changed mode when `fullScreen`. Returns false if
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
// Presents the back buffer.
void SwapBuffers();
// Whether presenting waits for the display's refresh, where the display
// offers it (the default), in the GL contexts made current from now on.
void WaitForRefresh(bool wait);

// The cursor counter: each call adds one (show) or takes one (hide); the
// cursor is visible while the count is 0 or more. Returns the new count.
int ShowCursor(bool show);

enum class MessageIcon { Information, Warning, Error };
// A modal box with an OK button.
void MessageBoxOk(const char *text, const char *caption, MessageIcon icon);
// A modal box with Yes and No, asked through Gate; Return answers Yes,
// Escape answers No.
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
