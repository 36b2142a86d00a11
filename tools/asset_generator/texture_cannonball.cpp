// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr std::uint32_t kSeed = 0xBA11u;
constexpr int kSubsamples = 4;  // per axis, for a smooth rim
constexpr float kRadius = 0.47f;  // of the sprite's width

const Colour kIron{0.20f, 0.20f, 0.22f};
const Colour kRust{0.30f, 0.22f, 0.16f};
const Colour kHighlight{0.95f, 0.93f, 0.88f};

// Shaded iron at a point of the unit disc (picture axes, y down).
Colour IronAt(float dx, float dy)
{
    const float rr = std::min(1.0f, dx * dx + dy * dy);
    const Vec3 normal{dx, dy, std::sqrt(1.0f - rr)};
    const Vec3 light = Normalised({-0.45f, -0.6f, 0.65f});
    const Vec3 halfway = Normalised({light.x, light.y, light.z + 1.0f});
    const float diffuse = std::max(0.0f, Dot(normal, light));
    const float shine = std::pow(std::max(0.0f, Dot(normal, halfway)), 40.0f);
    const float sheen = std::pow(std::max(0.0f, Dot(normal, halfway)), 6.0f);
    // Pitted, slightly rusty casting.
    const float pits = TileableFbm(0.5f + 0.5f * dx, 0.5f + 0.5f * dy, 8, 3, 0.5f, kSeed);
    const Colour metal = Mix(kIron, kRust, std::clamp(0.3f + pits, 0.0f, 1.0f) * 0.5f);
    Colour lit = Scaled(metal, 0.35f + 1.5f * diffuse + 0.6f * sheen);
    return Mix(lit, kHighlight, std::min(1.0f, 1.2f * shine));
}

}  // namespace

Image MakeCannonballTexture()
{
    Image image(kSpriteSize, kSpriteSize);
    constexpr float kStep = 1.0f / kSubsamples;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const float px = PictureFraction(x, (static_cast<float>(sx) + 0.5f) * kStep, kSpriteSize) - 0.5f;
                    const float py = PictureFraction(y, (static_cast<float>(sy) + 0.5f) * kStep, kSpriteSize) - 0.5f;
                    inside += px * px + py * py <= kRadius * kRadius ? 1 : 0;
                }
            }
            // The colour is taken at the pixel centre even on the rim, so
            // filtering never blends in a foreign colour.
            const float dx = (PictureFraction(x, 0.5f, kSpriteSize) - 0.5f) / kRadius;
            const float dy = (PictureFraction(y, 0.5f, kSpriteSize) - 0.5f) / kRadius;
            Colour c = IronAt(dx, dy);
            c.a = static_cast<float>(inside) / (kSubsamples * kSubsamples);
            image.At(x, y) = c;
        }
    }
    return image;
}

}  // namespace assetgen
