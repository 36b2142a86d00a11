// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>
#include <vector>

// The demo viewer's time bar as a playback hands it to the picture: a line
// across the bottom, filled as far as the frame shown, with marks where
// something happened, and a line of text under it. Places along the line
// are shares of the demo's length, from 0 (its start) to 1 (its end).
struct TimeBarView {
    std::string text;            // the time, the frame, the length, the speed; empty: no bar
    double played = 0;           // the frame shown
    double lookedThrough = 0;    // how far the marks are known
    std::vector<double> points;  // where a point was scored
    std::vector<double> songs;   // where the song changed

    bool Shown() const { return !text.empty(); }
};
