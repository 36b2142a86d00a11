// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/image.h"

namespace assetgen {

// The sizes, in pixels, the desktop icon is drawn at.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kIconSizeCount = sizeof(kIconSizes) / sizeof(kIconSizes[0]);

// The game's desktop icon, size x size, upright: a cannonball trailing smoke
// in flight over a battlemented stone wall, sky behind, grass in front, on a
// rounded tile (transparent outside). Drawn anew at each size rather than
// scaled, so it still reads at 16 pixels: few shapes, strong contrast, and
// the wall's mortar lines only where there is room for them.
Image MakeIcon(int size);

}  // namespace assetgen
