// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Builds a tileable height field from sine waves and noise, then lights it pixel by pixel. The
// heights are finished before shading starts and supply both the surface normals and the depth
// tint. Caustic threads and sun glints are mixed in last, with the glints on top.
constexpr std::uint32_t kSeed = 0x3A7E5u;

// Waves with whole numbers of crests per repeat, so the sheet tiles; a few
// long swells and many short ripples running different ways.
struct Wave {
    // The signs set the direction of travel across the tile. For 2 and 1, crossing u adds two full
    // turns and crossing v adds one, so opposite edges meet at the same phase; a fraction would
    // leave a seam.
    int crestsU;
    int crestsV;
    float amplitude;
    float phase;
};
constexpr Wave kWaves[] = {
    {2, 1, 0.40f, 0.0f},   {-1, 3, 0.30f, 1.3f},  {4, -3, 0.18f, 2.1f},  {3, 5, 0.15f, 0.7f},
    {-6, 2, 0.12f, 4.0f},  {7, 4, 0.08f, 5.1f},   {-5, -8, 0.07f, 3.3f}, {9, -2, 0.06f, 1.9f},
    {2, 11, 0.05f, 0.4f},  {-12, 5, 0.04f, 2.8f}, {13, 9, 0.03f, 4.4f},  {-4, -15, 0.03f, 5.9f},
};

const Colour kDeep{0.05f, 0.19f, 0.33f};
const Colour kShallow{0.13f, 0.40f, 0.53f};
const Colour kGlint{0.88f, 0.95f, 0.98f};

HeightField BuildHeights()
{
    HeightField heights(kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = PictureFraction(x, 0.0f, kTileSize);
            const float v = PictureFraction(y, 0.0f, kTileSize);
            float h = 0.0f;
            for (const Wave& wave : kWaves) {
                const float along = static_cast<float>(wave.crestsU) * u + static_cast<float>(wave.crestsV) * v;
                h += wave.amplitude * std::sin(6.2831853f * along + wave.phase);
            }
            h += 0.08f * TileableFbm(u, v, 16, 3, 0.5f, kSeed);
            heights.At(x, y) = h;
        }
    }
    return heights;
}

// Light focused by the waves onto the bed: thin bright threads.
float Caustics(float u, float v)
{
    // The warp bends the otherwise straight cell borders. It comes from tileable noise itself, so
    // the shifted lookup still matches at the edges.
    const float warpU = 0.04f * TileableFbm(u, v, 4, 2, 0.5f, kSeed + 1u);
    const float warpV = 0.04f * TileableFbm(u, v, 4, 2, 0.5f, kSeed + 2u);
    const CellSample cells = TileableCells(u + warpU, v + warpV, 8, kSeed + 3u);
    // On a border between two cells both distances are equal, giving 1; the thread is gone once
    // they differ by 0.12.
    return 1.0f - SmoothStep(0.0f, 0.12f, cells.secondNearest - cells.nearest);
}

}  // namespace

Image MakeWaterTexture()
{
    const HeightField heights = BuildHeights();
    const Vec3 sun = Normalised({-0.3f, -0.5f, 0.8f});
    // The viewer looks straight down on the sheet, so the view direction added to the sun is (0,
    // 0, 1).
    const Vec3 halfway = Normalised({sun.x, sun.y, sun.z + 1.0f});
    Image image(kTileSize, kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const Vec3 normal = heights.Normal(x, y, 14.0f);
            const float facing = std::max(0.0f, Dot(normal, sun));
            // The high power keeps glints small: a dot product of 0.99 still gives about 0.45, but
            // 0.95 gives less than 0.02.
            const float glint = std::pow(std::max(0.0f, Dot(normal, halfway)), 80.0f);
            // The wave amplitudes add up to 1.51, so high crests and deep troughs pass the ends of
            // the range and need the clamp.
            const float depth = std::clamp(0.5f + 0.6f * heights.At(x, y), 0.0f, 1.0f);
            Colour water = Mix(kDeep, kShallow, std::clamp(0.5f * depth + 0.6f * (facing - 0.5f), 0.0f, 1.0f));
            const float threads =
                Caustics(PictureFraction(x, 0.5f, kTileSize), PictureFraction(y, 0.5f, kTileSize));
            water = Mix(water, kShallow, 0.35f * threads);
            image.At(x, y) = Mix(water, kGlint, std::min(1.0f, glint));
        }
    }
    return image;
}

}  // namespace assetgen
