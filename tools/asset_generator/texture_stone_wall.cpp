// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/surface_math.h"
#include "tools/asset_generator/textures.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr std::uint32_t kSeed = 0x570E5u;

// The wall stretches one repeat over 66.7 units along and 30 units up, so
// square stones in the picture come out about twice as wide as high on the
// wall; vertical joints are drawn thinner for the same reason.
constexpr int kCourses = 4;
constexpr int kStonesPerCourse = 4;
constexpr int kCourseHeight = kTileSize / kCourses;
constexpr int kStoneWidth = kTileSize / kStonesPerCourse;
constexpr float kBedJoint = 3.5f;   // half-thickness of the horizontal joints, pixels
constexpr float kHeadJoint = 2.0f;  // half-thickness of the vertical joints, pixels
constexpr float kBevel = 9.0f;      // width of the rounded stone edges, pixels

const Colour kMortar{0.66f, 0.64f, 0.58f};
const Colour kStoneGrey{0.50f, 0.49f, 0.47f};
const Colour kStoneWarm{0.56f, 0.48f, 0.39f};
const Colour kStoneCool{0.40f, 0.43f, 0.46f};

struct StoneHit {
    float edgeDistance;  // pixels to the nearest joint centre line minus the joint, <0 in mortar
    std::uint32_t id;    // stable per stone
};

// Courses alternate by half a stone so the joints do not line up, and each
// joint is nudged a little so the stones differ in length. The nudges depend
// only on the course and the joint, so the pattern still repeats exactly.
int JointX(int course, int joint)
{
    const int shift = (course % 2) * (kStoneWidth / 2);
    const int nudge = static_cast<int>(HashPoint(joint, course, kSeed + 9u) % 21u) - 10;
    return joint * kStoneWidth + shift + nudge;
}

StoneHit FindStone(int x, int y)
{
    const int course = y / kCourseHeight;
    // The joint at or left of x, looking one repeat to either side.
    int left = JointX(course, -1) - kTileSize;
    int right = left;
    int stone = 0;
    for (int joint = -kStonesPerCourse; joint <= 2 * kStonesPerCourse; ++joint) {
        const int wrapped = ((joint % kStonesPerCourse) + kStonesPerCourse) % kStonesPerCourse;
        const int position = JointX(course, wrapped) + kTileSize * ((joint - wrapped) / kStonesPerCourse);
        if (position <= x) {
            left = position;
            stone = wrapped;
        } else {
            right = position;
            break;
        }
    }
    const float inX = static_cast<float>(x - left) + 0.5f;
    const float inY = static_cast<float>(y % kCourseHeight) + 0.5f;
    const float toSide = std::min(inX, static_cast<float>(right - left) - inX) - kHeadJoint;
    const float toBed = std::min(inY, kCourseHeight - inY) - kBedJoint;
    return {std::min(toSide, toBed), HashPoint(stone, course, kSeed)};
}

Colour StoneColour(std::uint32_t id)
{
    const float pick = static_cast<float>(id & 0xffu) / 255.0f;
    const float brightness = 0.85f + 0.3f * static_cast<float>((id >> 8) & 0xffu) / 255.0f;
    const Colour tint = pick < 0.5f ? Mix(kStoneCool, kStoneGrey, pick * 2.0f)
                                    : Mix(kStoneGrey, kStoneWarm, (pick - 0.5f) * 2.0f);
    return Scaled(tint, brightness);
}

HeightField BuildHeights()
{
    HeightField heights(kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = static_cast<float>(x) / kTileSize;
            const float v = static_cast<float>(y) / kTileSize;
            const StoneHit stone = FindStone(x, y);
            // Ragged edges: the joint line wanders a little.
            const float ragged = stone.edgeDistance + 3.0f * TileableFbm(u, v, 16, 3, 0.5f, kSeed + 1u);
            const float face = 0.6f + 0.4f * TileableFbm(u, v, 8, 5, 0.55f, kSeed + 2u + (stone.id & 7u));
            const float rounded = SmoothStep(0.0f, kBevel, ragged);
            const float sand = 0.05f * TileableFbm(u, v, 64, 2, 0.5f, kSeed + 3u);
            heights.At(x, y) = ragged > 0.0f ? 1.5f * rounded * face : sand;
        }
    }
    return heights;
}

}  // namespace

Image MakeStoneWallTexture()
{
    const HeightField heights = BuildHeights();
    // Light from above the wall and in front of it; picture y runs down.
    const Vec3 light = Normalised({0.0f, -0.75f, 0.65f});
    Image image(kTileSize, kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const float u = static_cast<float>(x) / kTileSize;
            const float v = static_cast<float>(y) / kTileSize;
            const StoneHit stone = FindStone(x, y);
            const float grain = TileableFbm(u, v, 32, 3, 0.6f, kSeed + 4u);
            const bool inStone = heights.At(x, y) > 0.06f;
            const Colour base = inStone ? Mix(StoneColour(stone.id), kStoneGrey, 0.2f + 0.3f * grain)
                                        : Scaled(kMortar, 0.95f + 0.2f * grain);
            const float diffuse = std::max(0.0f, Dot(heights.Normal(x, y, 6.0f), light));
            // Mortar sits in a recess: darker close to the stones.
            const float recess = inStone ? 1.0f : 0.6f + 0.4f * SmoothStep(0.0f, 3.0f, -stone.edgeDistance);
            // Weathering: dark flecks and pits on the stone faces.
            const float flecks = inStone ? 1.0f - 0.25f * SmoothStep(0.25f, 0.5f, TileableFbm(u, v, 64, 2, 0.5f, kSeed + 5u))
                                         : 1.0f;
            image.At(x, y) = Scaled(base, (0.35f + 0.8f * diffuse) * recess * flecks);
        }
    }
    return image;
}

}  // namespace assetgen
