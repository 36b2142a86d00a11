// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/display_modes.h"

#include <cstddef>

// Where the demo viewer's time bar goes, in pixels of the current display
// mode from the view's top-left corner (as text is placed): a dark band
// across the bottom edge holding the progress line and, under it, a line of
// text starting at the left margin. Plain arithmetic, for the picture and
// for the pointer that clicks the line alike.

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct TimeBarLayout {
    int scale = 1;      // the text's, and every distance below grows with it
    PixelBox backdrop;  // the dark band, the view's whole width
    PixelBox line;      // the progress line, between the side margins
    PixelBox reach;     // where a press on the line seeks: the band down to the text
    int textX = 0;      // the text's top-left corner
    int textY = 0;
};

// The bar for a text of `glyphs` characters at the largest scale up to
// `wantedScale` at which the text fits across `view` and the band down it
// (scale 1 when none does). Margins of 8 pixels at scale 1.
TimeBarLayout TimeBarLayoutFor(std::size_t glyphs, Resolution view, int wantedScale);

// The band's height at scale 1, for what must keep clear of it.
int TimeBarBandHeight();

// The column of the line at `share` (0 its left end, 1 its right end;
// clamped to them).
int LineColumnAt(const TimeBarLayout &bar, double share);
// The share of the line at column `x`, clamped to 0 and 1, so a drag past
// either end holds there.
double ShareAtColumn(const TimeBarLayout &bar, int x);
