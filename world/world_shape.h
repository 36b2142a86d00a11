// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class HeightGrid;

// The one-time shaping of the turning grids, done at start-up before the
// first world build that is drawn: the water is stretched to 1.2 times a flat
// grid's width, and the dome is lifted to 10, pulled up at three points near
// its middle, stretched threefold and smoothed 30 times into a hump several
// hundred units high. Never run twice on the same grids.
void ShapeWorldGrids(HeightGrid &water, HeightGrid &dome);
