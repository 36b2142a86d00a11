// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/time_bar_view.h"

// Draws the demo viewer's time bar (common/time_bar_view.h) over the
// picture, placed by TimeBarLayoutFor in the current display mode's pixels
// at its wanted text scale: the band darkens what lies under it; on the
// line, the part played is filled brightest, the rest of the part whose
// marks are known lighter than what lies beyond; points and song changes
// are ticks across the line; the text is the game's font in white. A bar
// that is not shown draws nothing. Needs the glyph lists of the current GL
// context; leaves the GL state as PrintText does.
void DrawTimeBar(const TimeBarView &bar);
