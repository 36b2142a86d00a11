// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/run_tally.h"
#include "common/step_pace.h"
#include "common/time_bar_view.h"
#include "common/window_message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Everything the game takes from outside the program passes this one gate:
// window messages (keys, mouse, pads, size, close), clock readings, the
// calendar that seeds the random generator, the boxes that wait for a
// person (the answers of Yes/No boxes, and the OK boxes that only wait), and
// whether the game steps steadily, which the display decides (its refresh
// rate, whether swaps wait for it) as much as the pace asked.
// The program's entry point puts one run mode's stand-in in it for the run
// (the platform's own for play, a recorder that writes each value down, a
// playback that hands back recorded ones), so no game, world or shell file
// knows which mode runs.
//
// The pads' clock is apart on purpose. It times how far a held right stick
// turns between frames and is read by the window system while it makes
// messages, not by the game. A recording keeps the Look messages it made, so
// that clock is never written down; and a playback must not hand it a
// recorded reading, or live input (a stick held during the playback) would
// use up readings the game's own stopwatches need and put the run out of step.
// So every run mode answers PadClock with the live one it stands in front of;
// only tests set their own.

// What a frame about to start is for. Only a playback that seeks or waits
// asks for less than the whole: frames it runs through to reach another are
// neither drawn nor heard, and the viewer's time bar lies over the picture
// without being part of it (no screenshot or video holds it).
struct FrameView {
    bool shown = true;     // drawn and presented
    bool heard = true;     // the sounds it starts play out loud
    TimeBarView timeBar;   // drawn over the presented picture when shown
    // Set when the stand-in has put the game back to a place it kept: the
    // tally as it stood there, frame started, which the gate counts on from.
    std::optional<RunTally> countFrom;
    // Whether the frame takes a step of the game: set by the frame loop,
    // false for a frame drawn between two steady steps (common/step_pace.h).
    bool stepped = true;
    // At the steady pace: where the frame lies between steps, which its
    // picture shows. None: the picture shows the last step as it left it.
    std::optional<StepMoment> between;
    // Further pictures of the frame at later clock readings, drawn at the
    // steady pace only (a video of a steady demo draws one for each of its
    // frames that the demo's frame lasts). The stand-in gives the readings;
    // the frame loop puts in the fractions.
    std::vector<StepMoment> alsoShown;
    // Set by a playback whose viewer may hold the end of the game or go back
    // from it. With `endWaits`, a shown frame in which the game ends (with
    // its end text, or by a quit) is presented before the end starts, and
    // stays while `endGivesWay` is first asked. `endGivesWay` is asked where
    // the end would start and again after an end text cut short: true, the
    // game goes on instead, into the frames the stand-in puts back.
    bool endWaits = false;
    std::function<bool()> endGivesWay;
};

// What stands in the gate. Every call is pure virtual: a call added here
// fails to build until every run mode says what it does with it, so nothing
// live slips past a mode that forgot one. All calls come from the game thread.
class OutsideWorld {
public:
    virtual ~OutsideWorld() = default;
    virtual std::uint32_t Clock() = 0;     // milliseconds, wrapping at 2^32
    virtual std::int64_t Calendar() = 0;   // calendar seconds since 1970
    // The oldest waiting window message, if any; never blocks.
    virtual bool PeekMessage(ws::WindowMessage &message) = 0;
    virtual bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) = 0;
    // A modal box with an OK button; returns once it is gone.
    virtual void Ok(const char *text, const char *caption, ws::MessageIcon icon) = 0;
    // Frame `frame` (0 the first, as the gate's tally counts it) starts: the
    // queue was found empty with the window shown.
    virtual FrameView FrameStarts(std::uint32_t frame) = 0;
    virtual std::uint32_t PadClock() = 0;  // see above: always the live one
    // Whether a game asking for `asked`, with buffer swaps held to the
    // display's refresh or not (`vsync`), takes steady steps (true) or one
    // a frame, on the display its window has just opened on: the game's own
    // settings go in, the display's answer comes out, as a box's text goes
    // in and its answer comes out. Asked once a run, right after the seed.
    virtual bool StepsSteadily(StepPace asked, bool vsync) = 0;
};

// Puts `world` in the gate, with a fresh tally, for as long as it lives; what
// stood there before (nothing, outside tests) comes back after. `world` must
// outlive it. The tally stays readable after it goes.
class GateOpening {
public:
    explicit GateOpening(OutsideWorld &world);
    ~GateOpening();
    GateOpening(const GateOpening &) = delete;
    GateOpening &operator=(const GateOpening &) = delete;

private:
    OutsideWorld *previous_;
};

// The one place the gate is read. Reading it while nothing stands in it is a
// fault of the program, which stops with a message naming the call.

// The game's millisecond clock, counted in the tally. Safe to call before
// any window exists.
std::uint32_t SystemMilliseconds();
// Calendar seconds, read once at start-up to seed the random generator.
std::int64_t CalendarSeconds();
// The game tells the gate that a frame starts, after the messages before it;
// counted in the tally before the stand-in hears of it, which says what the
// frame is for.
FrameView FrameStarts();
// The pads' own clock (see above).
std::uint32_t PadMilliseconds();
// Whether the game steps steadily at the pace `asked` with `vsync` as set
// (OutsideWorld::StepsSteadily); needs the window open.
bool StepsSteadilyOnThisDisplay(StepPace asked, bool vsync);

namespace ws {
// Takes the oldest waiting window message, if any; never blocks.
bool PeekWindowMessage(WindowMessage &message);
// The answer to a modal box with Yes and No (the platform's box: see
// display/platform_outside.h).
bool MessageBoxYesNo(const char *text, const char *caption, MessageIcon icon);
// A modal box with an OK button (the platform's box likewise).
void MessageBoxOk(const char *text, const char *caption, MessageIcon icon);
}  // namespace ws

// The frames the run has started and the span of its clock readings, since
// the gate last opened; after a frame whose view counts from a kept tally,
// counted on from that one.
const RunTally &GateTally();

// A window message as the gate lets it in: sizes, pointer motion and pad
// look clamped to what a demo holds (the limits in window_message.h).
ws::WindowMessage ClampToGate(ws::WindowMessage message);
