// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_shape.h"

#include "world/height_grid.h"

namespace {
constexpr double WaterStretch = 1.2;
constexpr double DomeRim = 10.0;
constexpr double DomePull = 80000.0;  // smoothed down to a top of about 684
constexpr double DomeStretch = 3.0;
constexpr int DomeSmoothingPasses = 30;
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
