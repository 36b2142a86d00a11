// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/display_modes.h"
#include "game/stopwatch.h"
#include "world/colour_scheme.h"

#include <array>
#include <functional>

class SoundBank;

// The end of a game: the sound stops and a text scrolls up the screen, then
// the program closes. It runs inside one frame and takes no input from the
// player, so Escape does not shorten it; the system's and the window's
// requests (a close, SIGTERM, a stopped playback) still end it at once. A
// playback's viewer may go back from it: the playback's Quit cuts it short
// and the frame body gives it way (frame_body.h).

struct CreditsLine {
    int offset;          // pixel rows below the first line
    SchemeColour colour;
    const char *text;    // padded so its middle falls near x = 512
};

constexpr int CreditsLineCount = 10;
constexpr int CreditsStartY = 780;  // pixel row of the first line at the start
constexpr int CreditsEndY = -400;   // the scroller stops once the first line is here

// The lines of the end text, top to bottom; the first two tell a won or a lost game.
std::array<CreditsLine, CreditsLineCount> CreditsLines(bool won);

// The scale the end text is drawn at in `view`: the largest up to
// `wantedScale` at which its widest line fits across. Drawn so, the text
// scrolls as at scale 1 in a view `scale` times smaller, every row, offset
// and glyph `scale` times as large, so it takes as long.
int CreditsScale(const std::array<CreditsLine, CreditsLineCount> &lines, Resolution view, int wantedScale);

// One pass of the scroller's pacing: refreshes the stopwatch and, when more
// than 2.5 ms have passed since the last step, restarts it and moves the text
// up one pixel. The stopwatch counts whole milliseconds, so a step takes at
// least 3 ms.
void StepCredits(Stopwatch &pace, int &creditsY);

// Scrolls the end text from CreditsStartY to CreditsEndY, paced by `pace`,
// calling `present` with the row of the first line for each pass. Between
// passes it takes the waiting window messages through the outside gate, so
// the window system's pings are answered, and ends after the pass that
// finds a close request or the queue's Quit; keys, the mouse and pads do
// nothing. Returns whether it was ended so, before its last row.
bool ScrollCredits(Stopwatch &pace, const std::function<void(int creditsY)> &present);

// Silences every sound once and scrolls the end text from CreditsStartY to
// CreditsEndY, presenting each pass when `shown`. Returns whether a close
// request or the queue's Quit cut it short (ScrollCredits). Needs the game
// window's GL context.
bool RunEndSequence(SoundBank &sounds, bool won, bool shown = true);
