// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_shape.h"

namespace {
constexpr double WaterStretch = 1.2;
constexpr double DomeRim = 10.0;
constexpr double DomePull = 80000.0;  // smoothed down to a top of about 684
constexpr double DomeStretch = 3.0;
constexpr int DomeSmoothingPasses = 30;

RandomGenerator LoadRandom;  // the fixed start, which the terrain draws from

HeightGrid ShapedGrid(bool dome)
{
    HeightGrid water(-0.01);
    HeightGrid cloudDome(0.25);
    ShapeWorldGrids(water, cloudDome);
    return dome ? cloudDome : water;
}
}  // namespace

void ShapeWorldGrids(HeightGrid &water, HeightGrid &dome)
{
    // Scaling compounds, so a second run would leave the water 1.44 times as wide and the dome
    // nine times.
    water.ScaleXZ(WaterStretch);
    dome.Raise(DomeRim);
    dome.SetHeight(25, 25, DomePull);
    dome.SetHeight(20, 25, DomePull);
    dome.SetHeight(25, 20, DomePull);
    dome.ScaleXZ(DomeStretch);
    // Must follow the three pulls, since these passes spread the spikes into one hump; fewer would
    // leave it taller and sharper.
    for (int pass = 0; pass < DomeSmoothingPasses; ++pass)
        dome.Smooth();
}

const HeightGrid Terrain(LoadRandom, 25.0, 0.0);
const HeightGrid Water = ShapedGrid(false);
const HeightGrid CloudDome = ShapedGrid(true);

RandomGenerator RandomAfterGrids()
{
    // The terrain's draws made again from the fixed start, on first use, so
    // the answer never depends on the order globals are made in.
    static const RandomGenerator after = [] {
        RandomGenerator random;
        const HeightGrid terrain(random, 25.0, 0.0);
        return random;
    }();
    return after;
}
