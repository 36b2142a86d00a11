// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "demo/demo_format.h"

#include <set>
#include <string>
#include <vector>

// Plays a demo into the run that follows: its calls stand in the outside
// gate (clock, calendar, window messages, Yes/No answers, frame starts) and
// hand the game the recorded values in the recorded order instead of the live
// ones. Live keys and mouse are taken from the window system and dropped,
// except Escape or a close request (SIGTERM makes one), which stop the
// playback as a quit; they are watched during its waits too
// (playback_wait.h). The pads' clock is left alone (outside_gate.h). One
// playback per process.
//
// Should the game ask for something other than what the demo holds next
// (another configuration of the display, a changed game, a window minimised
// where the recording ran a frame), the playback is out of step: from then
// on the game is told to quit, its clock runs on a
// millisecond a reading so that nothing timed waits for ever, and boxes are
// answered No.

enum class Pace {
    RealTime,      // each clock reading waits until its recorded time has passed
    AsFastAsItCan  // no waiting: frames follow each other as fast as they are drawn
};

struct PlaybackOptions {
    Pace pace = Pace::RealTime;
    // Frames (0 = the first) whose picture is written as F8 writes one, each
    // to "ScreenShot-<frame>.bmp" in the working directory.
    std::set<std::uint32_t> screenshotFrames;
    // For a playback that opens its window in another row of the resolution
    // table than the recording did: each recorded size message tells the
    // game the size of the current row instead, the size its window has.
    bool sizeFromDisplayMode = false;
};

// `bytes` is a demo CheckDemo accepted for this build (of a cut one, its
// playable part); it must outlive the playback. A run that reaches the end of
// a cut demo is told to quit. Returns the calls for the entry point to put in the gate; `live`
// holds the platform's message call, which live input is still taken from.
OutsideCalls StartPlayback(const std::vector<std::uint8_t> &bytes, const PlaybackOptions &options,
                           const OutsideCalls &live);

struct PlaybackResult {
    bool stopped = false;              // by Escape, a close request or SIGTERM
    bool cut = false;                  // the demo was cut short and the run played to its cut
    std::string outOfStep;             // what went wrong; empty when in step
    std::vector<double> frameSeconds;  // as fast as it can: wall-clock duration of every frame but the last
};

// Tells how the playback went; the caller takes the stand-ins out of the
// gate first. A run that was not stopped must end where the recording ended,
// with the recording's summary.
PlaybackResult FinishPlayback(const DemoSummary &played);
