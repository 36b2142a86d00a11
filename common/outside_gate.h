// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/run_tally.h"
#include "common/window_message.h"

#include <cstdint>

// Everything the game takes from outside the program passes this one gate:
// window messages (keys, mouse, pads, size, close), clock readings, the
// calendar that seeds the random generator, and the answers of Yes/No boxes.
// Its one owner is the program's entry point: before the game starts it puts
// in the run mode's stand-ins (the platform's own calls for play, a recorder
// that writes each value down, a playback that hands back recorded ones), so
// no game, world or shell file knows which mode runs.
//
// An empty call means the platform's own: each reader (SystemMilliseconds in
// game/, CalendarSeconds here, ws::PeekWindowMessage and ws::MessageBoxYesNo
// in display/) falls back to it, so tests need not fill the gate.
//
// The pads' clock is apart on purpose. It times how far a held right stick
// turns between frames and is read by the window system while it makes
// messages, not by the game. A recording keeps the Look messages it made, so
// that clock is never written down; and a playback must not hand it a
// recorded reading, or live input (a stick held during the playback) would
// use up readings the game's own stopwatches need and put the run out of step.
// So no run mode stands in `padClock`; only tests set it.

struct OutsideCalls {
    std::uint32_t (*clock)() = nullptr;    // milliseconds, wrapping at 2^32
    std::int64_t (*calendar)() = nullptr;  // calendar seconds since 1970
    // The oldest waiting window message, if any; never blocks.
    bool (*peekMessage)(ws::WindowMessage &message) = nullptr;
    bool (*yesNo)(const char *text, const char *caption, ws::MessageIcon icon) = nullptr;
    // Told when a frame starts: the queue was found empty with the window shown.
    void (*frameStarts)() = nullptr;
    std::uint32_t (*padClock)() = nullptr;  // see above: never a run mode's
};

// The process's one gate. `calls` are set by the entry point before the game
// starts and cleared after it; `tally` counts what the run took and is reset
// by the game when a run starts.
struct OutsideGate {
    OutsideCalls calls;
    RunTally tally;
};
extern OutsideGate Outside;

// The game tells the gate that a frame starts, after the messages before it.
void FrameStarts();

// A window message as the gate lets it in: sizes, pointer motion and pad
// look clamped to what a demo holds (the limits in window_message.h).
ws::WindowMessage ClampToGate(ws::WindowMessage message);
