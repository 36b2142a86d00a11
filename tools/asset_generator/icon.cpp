// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/icon.h"

#include "tools/asset_generator/surface_math.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kSubsamples = 4;  // per axis

// Shapes in tile units, 0..1 across, y down.
constexpr float kCornerRadius = 0.16f;
constexpr float kWallTop = 0.66f;          // the top of the merlons
constexpr float kBattlementDepth = 0.07f;  // how far the gaps between merlons reach down
constexpr float kMerlonPitch = 0.25f;
constexpr float kGrassTop = 0.88f;
constexpr float kBallX = 0.64f;
constexpr float kBallY = 0.32f;
constexpr float kBallRadius = 0.17f;
constexpr int kPuffCount = 5;

const Colour kSkyHigh{0.16f, 0.42f, 0.82f};
const Colour kSkyLow{0.52f, 0.75f, 0.96f};
const Colour kStone{0.60f, 0.57f, 0.52f};
const Colour kMortar{0.36f, 0.34f, 0.31f};
const Colour kGrass{0.22f, 0.52f, 0.16f};
const Colour kIron{0.10f, 0.10f, 0.12f};
const Colour kGlint{0.80f, 0.80f, 0.82f};
const Colour kSmoke{0.97f, 0.97f, 0.95f};

bool InsideTile(float x, float y)
{
    const float cx = std::clamp(x, kCornerRadius, 1.0f - kCornerRadius);
    const float cy = std::clamp(y, kCornerRadius, 1.0f - kCornerRadius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kCornerRadius * kCornerRadius;
}

bool InsideWall(float x, float y)
{
    if (y >= kGrassTop || y < kWallTop)
        return false;
    const float along = std::fmod(x + kMerlonPitch * 0.25f, kMerlonPitch);
    const bool gap = along > kMerlonPitch * 0.5f;
    return !gap || y >= kWallTop + kBattlementDepth;
}

// Mortar between courses of blocks; drawn only where a line can be a pixel
// wide, since at the small sizes it would only muddy the stone.
bool OnMortar(float x, float y, int size)
{
    if (size < 48)
        return false;
    const float line = 1.2f / static_cast<float>(size);
    constexpr float kCourse = 0.07f;
    const float intoCourse = std::fmod(y - (kWallTop + kBattlementDepth), kCourse);
    if (y >= kWallTop + kBattlementDepth && intoCourse < line)
        return true;
    const int course = static_cast<int>(std::floor((y - kWallTop) / kCourse));
    const float offset = course % 2 == 0 ? 0.0f : 0.06f;
    return std::fmod(x + offset, 0.12f) < line;
}

// The smoke left behind the ball: puffs on its arc up from the wall, growing
// smaller and fainter away from the ball.
float SmokeCover(float x, float y)
{
    float cover = 0.0f;
    for (int i = 1; i <= kPuffCount; ++i) {
        const float t = static_cast<float>(i) / kPuffCount;  // 0 at the ball, 1 at the wall
        const float px = kBallX - 0.52f * t;
        const float py = kBallY + 0.36f * t * t;
        const float radius = kBallRadius * (0.78f - 0.42f * t);
        if ((x - px) * (x - px) + (y - py) * (y - py) <= radius * radius)
            cover = std::max(cover, 0.95f - 0.45f * t);
    }
    return cover;
}

Colour IconAt(float x, float y, int size)
{
    if (!InsideTile(x, y))
        return {0.0f, 0.0f, 0.0f, 0.0f};
    Colour c = Mix(kSkyHigh, kSkyLow, std::clamp(y / kWallTop, 0.0f, 1.0f));
    c = Mix(c, kSmoke, SmokeCover(x, y));
    const float dx = (x - kBallX) / kBallRadius;
    const float dy = (y - kBallY) / kBallRadius;
    if (dx * dx + dy * dy <= 1.0f) {
        // A glint up and to the left, away from the smoke, gives the ball its roundness.
        const float gx = dx + 0.38f;
        const float gy = dy + 0.38f;
        c = Mix(kIron, kGlint, std::clamp(1.0f - 2.6f * std::sqrt(gx * gx + gy * gy), 0.0f, 1.0f));
    }
    if (InsideWall(x, y))
        c = OnMortar(x, y, size) ? kMortar : kStone;
    if (y >= kGrassTop)
        c = kGrass;
    c.a = 1.0f;
    return c;
}

}  // namespace

Image MakeIcon(int size)
{
    Image image(size, size);
    constexpr float kStep = 1.0f / kSubsamples;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Averaged with alpha as the weight, so the tile's rim does not
            // darken towards the transparent black outside.
            Colour sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const float px = PictureFraction(x, (static_cast<float>(sx) + 0.5f) * kStep, size);
                    const float py = PictureFraction(y, (static_cast<float>(sy) + 0.5f) * kStep, size);
                    const Colour c = IconAt(px, py, size);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float weight = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            image.At(x, y) = {sum.r * weight, sum.g * weight, sum.b * weight,
                              sum.a / (kSubsamples * kSubsamples)};
        }
    }
    return image;
}

}  // namespace assetgen
