// SPDX-License-Identifier: GPL-2.0-or-later
// The window-system services on SDL2: the one file that knows SDL's window,
// GL context, display-mode, cursor, message-box, event and clock calls, and
// so the one that makes the platform's outside world.
#include "display/window_system.h"

#include "common/virtual_keys.h"
#include "display/gamepad_sdl.h"
#include "display/key_names.h"
#include "display/message_box_sdl.h"
#include "display/platform_outside.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

namespace ws {
namespace {

struct Platform {
    bool registered = false;
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
    bool fullScreenModeWanted = false;
    SDL_DisplayMode fullScreenMode{};
    int cursorCount = 0;
    bool quitPosted = false;
    bool vsync = true;
    std::deque<WindowMessage> pending;  // translated messages not yet taken
    // The pads' messages wait apart: they outlive a window's closing, so a
    // pad's key-up is never lost with the old window's events.
    std::deque<WindowMessage> padPending;
    bool lookTaken = false;  // the pads' Look for the coming frame went out
    bool unseen = false;     // drawing for a video, where nobody sees it
    PresentationWatcher *watcher = nullptr;
    bool minimised = false;  // as the last activation message handed out said
};

Platform &SdlState()
{
    static Platform platform;
    return platform;
}

constexpr int VideoStartAttempts = 10;
constexpr Uint32 VideoStartPauseMs = 10;

bool Named(const char *variable)
{
    const char *value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

void NoDisplay(const std::string &reason)
{
    std::fprintf(stderr, "vantrel: no display to open a window on (%s)\n", reason.c_str());
}

// SDL's video for a window on the screen, or false having said why on
// standard error. When SDL cannot reach the display it falls back to drivers
// that draw where nobody sees it, so a window opened then would never be
// seen; those count as no video. A busy X server refuses a new connection now
// and then for a moment, so a refusal is tried again a few times before it
// counts. Only the drivers that have a display named are tried, in SDL's
// own order (unless the player names one: SDL_VIDEODRIVER outranks a hint):
// SDL's Wayland driver, asked where none runs, has libwayland complain on
// standard error at every try, and a fallback that draws unseen would hide
// why the display could not be reached.
bool StartVisibleVideo()
{
    const bool x11 = Named("DISPLAY");
    const bool wayland = Named("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        NoDisplay("DISPLAY and WAYLAND_DISPLAY are unset");
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
    std::string reason;
    for (int attempt = 0; attempt < VideoStartAttempts; ++attempt) {
        if (attempt > 0)
            SDL_Delay(VideoStartPauseMs);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reason = SDL_GetError();
            continue;
        }
        const char *driver = SDL_GetCurrentVideoDriver();
        if (driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
            return true;
        reason = std::string("only its ") + (driver != nullptr ? driver : "unnamed") + " driver started";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    NoDisplay("SDL: " + reason);
    return false;
}

// The pointer is hidden and held by the window while the cursor count is
// negative (full screen): mouse look then reads relative motion and never
// runs into the screen edge.
void ApplyCursor()
{
    const bool visible = SdlState().cursorCount >= 0;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    if (SdlState().window)
        SDL_SetRelativeMouseMode(visible ? SDL_FALSE : SDL_TRUE);
}

// The virtual-key code of an SDL key, or 0 for keys that have none.
int VirtualKeyFor(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return VkA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return Vk0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VkF1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return VkNumpad0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return VkBackspace;
    case SDLK_TAB: return VkTab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VkReturn;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VkShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return VkControl;
    case SDLK_PAUSE: return VkPause;
    case SDLK_CAPSLOCK: return VkCapsLock;
    case SDLK_ESCAPE: return VkEscape;
    case SDLK_SPACE: return VkSpace;
    case SDLK_PAGEUP: return VkPageUp;
    case SDLK_PAGEDOWN: return VkPageDown;
    case SDLK_END: return VkEnd;
    case SDLK_HOME: return VkHome;
    case SDLK_LEFT: return VkLeft;
    case SDLK_UP: return VkUp;
    case SDLK_RIGHT: return VkRight;
    case SDLK_DOWN: return VkDown;
    case SDLK_INSERT: return VkInsert;
    case SDLK_DELETE: return VkDelete;
    case SDLK_LGUI: return VkLeftWindows;
    case SDLK_RGUI: return VkRightWindows;
    case SDLK_APPLICATION: return VkMenu;
    case SDLK_KP_0: return VkNumpad0;
    case SDLK_KP_MULTIPLY: return VkMultiply;
    case SDLK_KP_PLUS: return VkAdd;
    case SDLK_KP_MINUS: return VkSubtract;
    case SDLK_KP_PERIOD: return VkDecimal;
    case SDLK_KP_DIVIDE: return VkDivide;
    case SDLK_NUMLOCKCLEAR: return VkNumLock;
    case SDLK_SCROLLLOCK: return VkScrollLock;
    case SDLK_SEMICOLON: return VkSemicolon;
    case SDLK_EQUALS: return VkEquals;
    case SDLK_COMMA: return VkComma;
    case SDLK_MINUS: return VkMinus;
    case SDLK_PERIOD: return VkPeriod;
    case SDLK_SLASH: return VkSlash;
    case SDLK_BACKQUOTE: return VkBackquote;
    case SDLK_LEFTBRACKET: return VkLeftBracket;
    case SDLK_BACKSLASH: return VkBackslash;
    case SDLK_RIGHTBRACKET: return VkRightBracket;
    case SDLK_QUOTE: return VkQuote;
    default: return 0;
    }
}

bool IsDesktopMode(const SDL_DisplayMode &mode)
{
    SDL_DisplayMode desktop;
    return SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w == mode.w && desktop.h == mode.h &&
           SDL_BITSPERPIXEL(desktop.format) == SDL_BITSPERPIXEL(mode.format);
}

bool ModeMatches(const SDL_DisplayMode &mode, int width, int height, int bitsPerPixel)
{
    if (mode.w != width || mode.h != height)
        return false;
    const int bits = SDL_BITSPERPIXEL(mode.format);
    if (bits == bitsPerPixel)
        return true;
    return bits == 24 && bitsPerPixel == 32;
}

void Translate(const SDL_Event &event, std::deque<WindowMessage> &out)
{
    using Kind = WindowMessage::Kind;
    WindowMessage message;
    switch (event.type) {
    case SDL_QUIT:
        // Closing the last window also raises SDL_QUIT; it is the same request.
        message.kind = Kind::Close;
        out.push_back(message);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            message.kind = Kind::Close;
            out.push_back(message);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            message.kind = Kind::Activate;
            message.minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            out.push_back(message);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            message.kind = Kind::Size;
            message.width = event.window.data1;
            message.height = event.window.data2;
            out.push_back(message);
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Keys pressed with Alt, and F10, are system keys: the game never sees them.
        if (event.key.keysym.mod & KMOD_ALT)
            break;
        const int key = VirtualKeyFor(event.key.keysym.sym);
        if (key == 0 || key == VkF10)
            break;
        message.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
        message.key = key;
        out.push_back(message);
        break;
    }
    case SDL_MOUSEMOTION:
        message.kind = Kind::MouseMove;
        message.dx = event.motion.xrel;
        message.dy = event.motion.yrel;
        message.x = event.motion.x;
        message.y = event.motion.y;
        out.push_back(message);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        message.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::LeftButtonDown : Kind::LeftButtonUp;
        message.x = event.button.x;
        message.y = event.button.y;
        out.push_back(message);
        break;
    default:
        break;
    }
}

SDL_MessageBoxFlags IconFlag(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::Error:
        return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::Information:
        break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

// The id of the button pressed, or that of `unshownAnswer` (one of the
// buttons) when no box could be shown or a close request ended it. The
// caption and text go to standard error either way, so a player who started
// the game from a terminal, or a bug report, shows what was asked: SDL cannot
// draw a box on an X server without core fonts, nor on Wayland without
// zenity, and the game would otherwise end or go on without a word. Before
// the window system started, and while it draws for a video, no box is
// tried: there is no display to show one on.
int ShowBox(const char *text, const char *caption, MessageIcon icon,
            const SDL_MessageBoxButtonData *buttons, int buttonCount,
            const SDL_MessageBoxButtonData &unshownAnswer)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    Platform &p = SdlState();
    if (p.unseen || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        std::fprintf(stderr, "(No box is shown with no display. Taken as %s.)\n", unshownAnswer.text);
        return unshownAnswer.buttonid;
    }
    const SDL_MessageBoxData data = {
        static_cast<Uint32>(IconFlag(icon)), p.window, caption, text, buttonCount, buttons, nullptr};
    // The pointer is the box's while it is up.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
    const BoxEnding ending = ShowBoxAside(data);
    ApplyCursor();
    switch (ending.how) {
    case BoxEnding::How::Answered:
        return ending.button;
    case BoxEnding::How::GaveWay:
        std::fprintf(stderr, "(The box gave way to a request to close the game. Taken as %s.)\n",
                     unshownAnswer.text);
        break;
    case BoxEnding::How::NotShown:
        std::fprintf(stderr, "(The box could not be shown: %s. Taken as %s.)\n", ending.problem.c_str(),
                     unshownAnswer.text);
        break;
    }
    return unshownAnswer.buttonid;
}

bool TakeMessage(WindowMessage &message)
{
    Platform &p = SdlState();
    const bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (p.pending.empty() && p.padPending.empty() && !p.quitPosted && video) {
        SDL_Event event;
        while (p.pending.empty() && p.padPending.empty() && SDL_PollEvent(&event))
            if (!pads::Translate(event, p.padPending))
                Translate(event, p.pending);
    }
    for (std::deque<WindowMessage> *queue : {&p.pending, &p.padPending}) {
        if (!queue->empty()) {
            // Clamped here, at the edge, so play and a recording take the same values.
            message = ClampToGate(queue->front());
            queue->pop_front();
            if (message.kind == WindowMessage::Kind::Activate)
                p.minimised = message.minimised;
            return true;
        }
    }
    if (p.quitPosted) {
        p.quitPosted = false;
        message = WindowMessage{};
        message.kind = WindowMessage::Kind::Quit;
        return true;
    }
    // The queue is empty, so a frame comes next: the sticks' turning since
    // the last frame goes first, once. Minimised, no frame comes, and the
    // turning is dropped.
    if (!p.lookTaken && video && pads::Look(message) && !p.minimised) {
        p.lookTaken = true;
        return true;
    }
    p.lookTaken = false;
    return false;
}

}  // namespace

void WaitForWindowMessage(int milliseconds)
{
    const Platform &p = SdlState();
    if (p.pending.empty() && p.padPending.empty() && !p.quitPosted && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
}

void PostQuitMessage()
{
    SdlState().quitPosted = true;
}

// The video subsystem (and with it the display connection) stays up from the
// first registration to the end of the process: dropping it between two
// windows would lose the keyboard's state (keys still down would come back
// as fresh presses) and can let a display server reset in the gap.
bool RegisterWindowClass()
{
    Platform &p = SdlState();
    if (p.registered)
        return false;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !StartVisibleVideo())
        return false;
    pads::Start();
    p.registered = true;
    return true;
}

bool UseUnseenVideo()
{
    Platform &p = SdlState();
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    // SDL's offscreen driver makes a GL context with no display; StartVisibleVideo
    // refuses it for play, and the video subsystem already up keeps it from running.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
    const char *driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    p.unseen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
    if (started && !p.unseen)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return p.unseen;
}

bool UnregisterWindowClass()
{
    if (!SdlState().registered)
        return false;
    SdlState().registered = false;
    return true;
}

bool ChangeDisplayMode(int width, int height, int bitsPerPixel)
{
    // Unseen, nothing on a screen changes: the window is simply that size.
    if (SdlState().unseen)
        return true;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && ModeMatches(mode, width, height, bitsPerPixel)) {
            SdlState().fullScreenMode = mode;
            SdlState().fullScreenModeWanted = true;
            return true;
        }
    }
    return false;
}

void RestoreDisplayMode()
{
    Platform &p = SdlState();
    p.fullScreenModeWanted = false;
    if (p.window && (SDL_GetWindowFlags(p.window) & SDL_WINDOW_FULLSCREEN))
        SDL_SetWindowFullscreen(p.window, 0);
}

bool DesktopSize(int &width, int &height)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !StartVisibleVideo())
        return false;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        NoDisplay(std::string("SDL: no desktop mode: ") + SDL_GetError());
        return false;
    }
    width = desktop.w;
    height = desktop.h;
    return true;
}

bool CreateGameWindow(const char *title, int width, int height, bool fullScreen, const PixelFormat &format)
{
    Platform &p = SdlState();
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const int channelBits = format.colourBits >= 24 ? 8 : 5;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // The desktop's own mode needs no mode switch: full screen over the
    // desktop looks the same, and SDL 3 would otherwise wait for a switch that
    // changes nothing (five seconds where no window manager answers).
    const bool switchMode = fullScreen && p.fullScreenModeWanted && !IsDesktopMode(p.fullScreenMode);
    // Either way, full screen gives way (minimises) when another window
    // takes the focus, as SDL does by itself only after a mode switch.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "1");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // A windowed window can be resized and maximised, as overlapped windows
    // are. Unseen, full screen would take the driver's one screen size.
    if (!p.unseen)
        flags |= !fullScreen ? SDL_WINDOW_RESIZABLE : switchMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    p.window = SDL_CreateWindow(title, 0, 0, width, height, flags);
    if (!p.window)
        return false;
    if (switchMode)
        SDL_SetWindowDisplayMode(p.window, &p.fullScreenMode);
    ApplyCursor();
    return true;
}

bool DestroyGameWindow()
{
    Platform &p = SdlState();
    if (!p.window)
        return false;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_DestroyWindow(p.window);
    p.window = nullptr;
    // Events of the window that is gone must not reach the next one; the
    // pads' events are no window's and stay.
    p.pending.clear();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_JOYAXISMOTION - 1);
    SDL_FlushEvents(SDL_FINGERDOWN, SDL_LASTEVENT);
    return true;
}

bool ChoosePixelFormat()
{
    // SDL picked the visual from the attributes when it made the window.
    return SdlState().window != nullptr;
}

bool CreateGLContext()
{
    Platform &p = SdlState();
    if (!p.window)
        return false;
    p.context = SDL_GL_CreateContext(p.window);
    return p.context != nullptr;
}

bool MakeGLContextCurrent(bool current)
{
    Platform &p = SdlState();
    if (!current)
        return SDL_GL_MakeCurrent(p.window, nullptr) == 0;
    if (!p.window || !p.context || SDL_GL_MakeCurrent(p.window, p.context) != 0)
        return false;
    // Pacing comes from the display where it offers it (unless the player
    // turned it off); the game loop never sleeps.
    SDL_GL_SetSwapInterval(p.vsync ? 1 : 0);
    return true;
}

bool DeleteGLContext()
{
    Platform &p = SdlState();
    if (!p.context)
        return false;
    SDL_GL_DeleteContext(p.context);
    p.context = nullptr;
    return true;
}

void ShowGameWindow()
{
    Platform &p = SdlState();
    if (!p.window)
        return;
    SDL_ShowWindow(p.window);
    SDL_RaiseWindow(p.window);
    SDL_SetWindowInputFocus(p.window);
}

void SetVerticalSync(bool on)
{
    SdlState().vsync = on;
}

int DisplayRefreshRate()
{
    const Platform &p = SdlState();
    const int display = p.window ? SDL_GetWindowDisplayIndex(p.window) : 0;
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void SwapBuffers(std::optional<std::uint32_t> laterReading)
{
    Platform &p = SdlState();
    if (!p.window)
        return;
    if (p.watcher != nullptr)
        p.watcher->Presenting(laterReading);
    SDL_GL_SwapWindow(p.window);
}

PresentationWatcher *PresentationsWatched()
{
    return SdlState().watcher;
}

void WatchPresentations(PresentationWatcher *watcher)
{
    SdlState().watcher = watcher;
}

void DrawableSize(int &width, int &height)
{
    width = 0;
    height = 0;
    if (SdlState().window)
        SDL_GL_GetDrawableSize(SdlState().window, &width, &height);
}

int ShowCursor(bool show)
{
    SdlState().cursorCount += show ? 1 : -1;
    ApplyCursor();
    return SdlState().cursorCount;
}

namespace {

// SDL_GetTicks is a 32-bit millisecond count that wraps like the old system
// timer, and it starts its own counter on first use.
class PlatformOutside final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return SDL_GetTicks(); }
    std::int64_t Calendar() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    bool PeekMessage(WindowMessage &message) override { return TakeMessage(message); }
    bool YesNo(const char *text, const char *caption, MessageIcon icon) override
    {
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        };
        // Yes is the answer that lets the game go on (its one question offers
        // windowed mode); a box nobody saw must not end the game as a No would.
        return ShowBox(text, caption, icon, buttons, 2, buttons[0]) == 1;
    }
    void Ok(const char *text, const char *caption, MessageIcon icon) override
    {
        const SDL_MessageBoxButtonData ok = {
            SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
        ShowBox(text, caption, icon, &ok, 1, ok);
    }
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return SDL_GetTicks(); }
    bool StepsSteadily(StepPace asked, bool vsync) override
    {
        return ::StepsSteadily(asked, vsync, DisplayRefreshRate());
    }
};

}  // namespace
}  // namespace ws

std::unique_ptr<OutsideWorld> MakePlatformOutside()
{
    return std::make_unique<ws::PlatformOutside>();
}

int VirtualKeyForName(std::string_view name)
{
    const std::string terminated(name);
    return ws::VirtualKeyFor(SDL_GetKeyFromName(terminated.c_str()));
}
