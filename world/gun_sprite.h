// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>

#include "world/gun_sway.h"

// The gun sprite: a textured quad in eye space at z = -0.2, 0.15 wide and
// 0.15 high, shifted by the sway. With the 45-degree projection it sits in
// the lower right of the view, partly beyond its edges.

struct SpriteCorner {
    double s;
    double t;
    double x;
    double y;
    double z;
};

// The four corners in triangle-strip order.
std::array<SpriteCorner, 4> GunSpriteCorners(const GunSway &sway);
