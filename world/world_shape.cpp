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
    water.ScaleXZ(WaterStretch);
    dome.Raise(DomeRim);
    dome.SetHeight(25, 25, DomePull);
    dome.SetHeight(20, 25, DomePull);
    dome.SetHeight(25, 20, DomePull);
    dome.ScaleXZ(DomeStretch);
    for (int pass = 0; pass < DomeSmoothingPasses; ++pass)
        dome.Smooth();
}

// In this order within this file: the terrain draws before the generator's
// state is taken.
const HeightGrid Terrain(LoadRandom, 25.0, 0.0);
const HeightGrid Water = ShapedGrid(false);
const HeightGrid CloudDome = ShapedGrid(true);
const RandomGenerator RandomAfterGrids = LoadRandom;
