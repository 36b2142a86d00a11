// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "world/height_grid.h"

// Turns `grid` by its own angle one step on and draws it from `list`, as
// Draw does vertex by vertex.
inline void DrawTurning(HeightGrid &grid, unsigned list)
{
    const double turn = grid.AdvanceAngle();
    HeightGrid::DrawList(list, turn, grid.Angle());
}
