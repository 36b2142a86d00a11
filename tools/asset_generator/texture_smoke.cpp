// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Draws one smoke puff in a single pass, with the same noise value shaping its outline, its light
// and dark lumps and its opacity. Colour is written even where alpha is zero, so the clear border
// still carries smoke colours.
constexpr std::uint32_t kSeed = 0x5A0CEu;

const Colour kSmokeLight{0.82f, 0.82f, 0.80f};
const Colour kSmokeDark{0.45f, 0.45f, 0.46f};

}  // namespace

Image MakeSmokeTexture()
{
    Image image(kSpriteSize, kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const float u = PictureFraction(x, 0.5f, kSpriteSize);
            const float v = PictureFraction(y, 0.5f, kSpriteSize);
            const float dx = (u - 0.5f) * 2.0f;
            const float dy = (v - 0.5f) * 2.0f;
            const float billow = TileableFbm(u, v, 4, 4, 0.5f, kSeed);
            // A soft round falloff, made lumpy by the noise, and a round window
            // that is fully clear before the sprite's border.
            const float radius = std::sqrt(dx * dx + dy * dy);
            // Positive noise shortens the reach, so smoke extends further there: billow 0.5 turns
            // radius 0.8 into 0.66.
            const float reach = radius * (1.0f - 0.35f * billow);
            // The second factor uses the plain radius, so no lump can show beyond 0.97.
            const float falloff = (1.0f - SmoothStep(0.2f, 0.9f, reach)) * (1.0f - SmoothStep(0.75f, 0.97f, radius));
            // Since y runs down, the dy term lightens the top and darkens the underside.
            Colour c = Mix(kSmokeDark, kSmokeLight, std::clamp(0.6f + billow - 0.3f * dy, 0.0f, 1.0f));
            c.a = std::clamp(0.8f * falloff * (0.75f + 0.5f * billow), 0.0f, 1.0f);
            image.At(x, y) = c;
        }
    }
    return image;
}

}  // namespace assetgen
