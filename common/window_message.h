// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"

// The window system's messages in the game's own terms: the platform's events
// are translated to these once, at the edge (display/), and they reach the
// game only through the outside gate (outside_gate.h).

namespace ws {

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
        PadActionDown,   // a pad's control began to hold `action`
        PadActionUp,     // the last pad control holding `action` let go
        // A pad's button `key` (a pad button number, common/pad_controls.h)
        // went down; made only while a playback asks (ws::ReportPadButtons),
        // never handed to the game or written in a demo.
        PadButtonDown,
    };
    Kind kind = Kind::Quit;
    int key = 0;
    bool minimised = false;
    int width = 0;
    int height = 0;
    int dx = 0;
    int dy = 0;
    // MouseMove and the buttons: where the pointer is, in pixels from the
    // window's top-left corner. The game steers by the motion alone; only the
    // demo viewer's bar reads it, and no demo holds it.
    int x = 0;
    int y = 0;
    double turn = 0;
    double look = 0;
    ActionCode action = NoAction;
};

// A Look message's `turn` and `look` are whole millionths of a degree, at
// most MaxLookDegrees either way, so they can be written down and read back
// exactly (a demo does).
constexpr double LookUnitsPerDegree = 1e6;
constexpr double MaxLookDegrees = 2000;

// The limits of what a message may carry, which are what a demo holds: the
// gate clamps live messages to them (ClampToGate) and a demo's reader
// refuses anything beyond them, so a recording never holds a value its own
// reader refuses. MaxLookDegrees above is the third.
constexpr int MaxMessagePixels = 65535;  // pointer motion, either way
constexpr int MaxWindowSide = 16384;     // a window's side: GL's usual largest viewport, larger than any display

enum class MessageIcon { Information, Warning, Error };

}  // namespace ws
