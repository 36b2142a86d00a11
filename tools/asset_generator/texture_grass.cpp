// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <cmath>

namespace assetgen {
namespace {

// Paints the seamless grass tile in two passes: tileable noise lays down a patchy ground colour,
// then thousands of short strokes are blended over it. The noise and the stroke generator start
// from fixed seeds, so each run draws the same meadow.
constexpr std::uint32_t kSeed = 0x67A55u;
constexpr int kBladeCount = 9000;

const Colour kDarkGreen{0.13f, 0.29f, 0.08f};
const Colour kMidGreen{0.27f, 0.47f, 0.14f};
const Colour kLightGreen{0.45f, 0.62f, 0.22f};
const Colour kDryGrass{0.55f, 0.55f, 0.24f};

// Meadow colour: broad patches of darker and lighter green with a few dry spots.
Colour GroundColour(float u, float v)
{
    const float broad = TileableFbm(u, v, 4, 5, 0.55f, kSeed);
    const float dry = TileableFbm(u, v, 3, 4, 0.5f, kSeed + 7u);
    Colour c = Mix(kDarkGreen, kMidGreen, 0.5f + 0.9f * broad);
    c = Mix(c, kDryGrass, 0.35f * SmoothStep(0.3f, 0.7f, dry));
    return c;
}

// One blade: a short tapering stroke from its root, lighter at the tip.
void DrawBlade(Image& image, Rng& rng)
{
    // The draws happen in a fixed order from the shared generator, so adding or reordering one
    // changes this blade and those after it.
    const float rootX = rng.Range(0.0f, kTileSize);
    const float rootY = rng.Range(0.0f, kTileSize);
    const float angle = rng.Range(0.0f, 6.2831853f);
    const float length = rng.Range(3.0f, 9.0f);
    const float shade = rng.Unit();
    const Colour tip = Mix(kMidGreen, kLightGreen, shade);
    const Colour root = Mix(kDarkGreen, kMidGreen, shade * 0.6f);
    // Two dabs per pixel of length leave no gaps; length 3 gives 6 steps, so the division below
    // never meets zero.
    const int steps = static_cast<int>(length * 2.0f);
    for (int i = 0; i <= steps; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(steps);
        const float x = rootX + std::cos(angle) * length * along;
        const float y = rootY + std::sin(angle) * length * along;
        // A blade near an edge can leave the tile, hence floor: -0.5 belongs to column -1, while a
        // plain cast would pull it into column 0. Opacity falls from 0.55 to 0.275 at the tip.
        BlendWrapped(image, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), Mix(root, tip, along),
                     0.55f * (1.0f - 0.5f * along));
    }
}

}  // namespace

Image MakeGrassTexture()
{
    Image image(kTileSize, kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = static_cast<float>(x) / kTileSize;
            const float v = static_cast<float>(y) / kTileSize;
            const float fine = TileableFbm(u, v, 64, 2, 0.5f, kSeed + 3u);
            image.At(x, y) = Scaled(GroundColour(u, v), 0.9f + 0.25f * fine);
        }
    }
    // One generator serves the whole loop; a new one per blade would draw the same stroke each
    // time.
    Rng rng(kSeed);
    for (int blade = 0; blade < kBladeCount; ++blade)
        DrawBlade(image, rng);
    return image;
}

}  // namespace assetgen
