// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/gun_sprite.h"

namespace {
constexpr double Width = 0.15;
constexpr double Below = 0.1;       // lower edge under the eye line
constexpr double Above = 0.05;      // upper edge over it
constexpr double Depth = -0.2;
constexpr double TopTexture = 0.01; // the image's top row is left out
}  // namespace

std::array<SpriteCorner, 4> GunSpriteCorners(const GunSway &sway)
{
    const double left = sway.GunOffsetX;
    const double right = sway.GunOffsetX + Width;
    const double bottom = sway.GunOffsetY - Below;
    const double top = sway.GunOffsetY + Above;
    return {{
        {1.0, 1.0, right, bottom, Depth},
        {0.0, 1.0, left, bottom, Depth},
        {1.0, TopTexture, right, top, Depth},
        {0.0, TopTexture, left, top, Depth},
    }};
}
