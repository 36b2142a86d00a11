// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/random.h"
#include "world/height_grid.h"

// The one-time shaping of the turning grids: the water is stretched to 1.2
// times a flat grid's width, and the dome is lifted to 10, pulled up at three
// points near its middle, stretched threefold and smoothed 30 times into a
// hump several hundred units high. Never run twice on the same grids.
void ShapeWorldGrids(HeightGrid &water, HeightGrid &dome);

// The three grids of the world, made when the program loads, in this order:
// the terrain's heights drawn from the generator's fixed start, so it comes
// out the same on every run, then the flat water and dome, shaped. They never
// change afterwards and live until the process ends.
extern const HeightGrid Terrain;
extern const HeightGrid Water;
extern const HeightGrid CloudDome;

// The generator as the terrain left it: where every run's generator starts,
// so the balls' first resting spots are the same on every run. A function,
// so that a game state made before this file's globals (a static one in a
// test) starts there too.
RandomGenerator RandomAfterGrids();
