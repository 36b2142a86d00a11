#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>

namespace assetgen {
namespace {

constexpr std::uint32_t kSeed = 0xC10D5u;

const Colour kSkyBlue{0.30f, 0.52f, 0.86f};
const Colour kSkyPale{0.52f, 0.68f, 0.92f};
const Colour kCloudLit{0.98f, 0.98f, 0.97f};
const Colour kCloudShade{0.62f, 0.66f, 0.74f};

float Density(float u, float v)
{
    return TileableFbm(u, v, 4, 6, 0.52f, kSeed);
}

}  // namespace

Image MakeCloudsTexture()
{
    Image image(kTileSize, kTileSize);
    // Sunlight comes from one side: a cloud is shaded where its density grows
    // towards the sun.
    constexpr float kSunStep = 3.0f / kTileSize;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = static_cast<float>(x) / kTileSize;
            const float v = static_cast<float>(y) / kTileSize;
            const float density = Density(u, v);
            const float cover = SmoothStep(-0.05f, 0.35f, density);
            const float towardsSun = Density(u - kSunStep, v - kSunStep);
            const float shade = std::clamp(0.5f + 6.0f * (towardsSun - density), 0.0f, 1.0f);
            const float haze = 0.5f + 0.5f * TileableFbm(u, v, 2, 3, 0.5f, kSeed + 1u);
            const Colour sky = Mix(kSkyBlue, kSkyPale, haze);
            const Colour cloud = Mix(kCloudLit, kCloudShade, shade * SmoothStep(0.05f, 0.5f, density));
            image.At(x, y) = Mix(sky, cloud, cover);
        }
    }
    return image;
}

}  // namespace assetgen
