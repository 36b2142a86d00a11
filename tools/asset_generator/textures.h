// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/image.h"

namespace assetgen {

// Each texture of the game, drawn procedurally. Every picture comes back
// upright (row 0 at the top, as the player should see it); the file writers
// then store it the way its surface maps texture rows.

constexpr int kTileSize = 256;    // the repeating surfaces and the gun
constexpr int kSpriteSize = 64;   // cannonball and smoke puff

Image MakeGrassTexture();      // terrain, repeated 25 times each way: seamless
Image MakeStoneWallTexture();  // walls, repeated 15 along x 2 up: seamless
Image MakeCloudsTexture();     // cloud dome, repeated 10 times: seamless
Image MakeWaterTexture();      // water sheet, repeated 10 times: seamless
Image MakeCannonballTexture(); // iron ball sprite, transparent outside
Image MakeSmokeTexture();      // soft grey puff with alpha
Image MakeGunTexture();        // the player's gun from behind, lower right

}  // namespace assetgen
