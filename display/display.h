// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"
#include "common/held_actions.h"
#include "display/display_modes.h"
#include "display/window_system.h"

#include <functional>

// The one game window with its OpenGL context, opened in the current display
// mode. A mode never changes in place: every change closes the window (and
// with it every texture and display list) and opens a new one, after which
// `OnWindowCreated` runs so the caller can make its GL objects again.

constexpr const char *WindowTitle = "Vantrel 1.0";

// Opens the window and makes its GL context current; true on success. On
// false it has already told the user and released what it held.
bool OpenGameWindow(const char *title, int width, int height, int colourDepth, bool fullScreen);

// Releases everything held (back to the desktop mode first when full screen);
// safe to call when nothing is held.
void CloseGameWindow();

// Steps run after every successful opening made by the display actions.
// Supplied once by start-up; empty until then.
extern std::function<void()> OnWindowCreated;

// The display actions. Each returns true unless its opening failed. The
// mode-changing ones first forget their own key presses in `input` (see
// InputState::ForgetPresses) so one press makes one change.
bool ActNextResolution(InputState &input);
bool ActNextColourDepth(InputState &input);
bool ActToggleFullScreen(InputState &input);
bool ActCreateWindow();
bool ActDestroyWindow();

// Called before the first ActCreateWindow: the game starts in the window
// that F3 gives from full screen, cursor state included.
void StartWindowed();

// The Display tells the user things in boxes, ws::MessageBoxOk, and asks its
// one question, whether to go windowed, with ws::MessageBoxYesNo: both pass
// the outside gate (common/outside_gate.h), like every other input.

// What the window's pixel format asked for; filled by the first opening that
// gets as far as a window and reused unchanged by every later one.
struct PixelFormatRequest {
    bool filled = false;
    ws::PixelFormat format;
};
extern PixelFormatRequest PixelRequest;
