// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>

namespace assetgen {
namespace {

constexpr std::uint32_t kSeed = 0xC10D5u;

const Colour kSkyBlue{0.30f, 0.52f, 0.86f};
const Colour kSkyPale{0.52f, 0.68f, 0.92f};
const Colour kCloudLit{0.98f, 0.98f, 0.97f};
const Colour kCloudShade{0.62f, 0.66f, 0.74f};

// Cloud thickness: broad billows with fine detail at the edges.
float Density(float u, float v)
{
    return TileableFbm(u, v, 3, 6, 0.5f, kSeed);
}

// The same clouds without their fine detail, for smooth shading.
float Body(float u, float v)
{
    return TileableFbm(u, v, 3, 3, 0.5f, kSeed);
}

}  // namespace

Image MakeCloudsTexture()
{
    Image image(kTileSize, kTileSize);
    // Sunlight comes from one side: a cloud is shaded where its body thickens
    // away from the sun, and thick middles are a little grey.
    constexpr float kSunStep = 6.0f / kTileSize;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = PictureFraction(x, 0.0f, kTileSize);
            const float v = PictureFraction(y, 0.0f, kTileSize);
            const float density = Density(u, v);
            const float cover = SmoothStep(-0.06f, 0.26f, density);
            const float body = Body(u, v);
            const float shade = std::clamp(4.0f * (body - Body(u - kSunStep, v - kSunStep)), 0.0f, 1.0f);
            const float thickness = SmoothStep(0.15f, 0.6f, density);
            const float haze = 0.5f + 0.5f * TileableFbm(u, v, 2, 3, 0.5f, kSeed + 1u);
            const Colour sky = Mix(kSkyBlue, kSkyPale, haze);
            const Colour cloud = Mix(kCloudLit, kCloudShade, std::min(1.0f, 0.7f * shade + 0.35f * thickness));
            image.At(x, y) = Mix(sky, cloud, cover);
        }
    }
    return image;
}

}  // namespace assetgen
