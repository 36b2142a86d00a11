// SPDX-License-Identifier: GPL-2.0-or-later
// The noise that every repeating texture is built from must itself repeat
// exactly once per texture, or the surfaces show seams.

#include "tools/asset_generator/noise.h"

#include <gtest/gtest.h>

using namespace assetgen;

namespace {

// Each point is compared with its own copy one unit away, so no expected noise value has to be
// written down.
TEST(TileableNoise, RepeatsOncePerUnitInBothDirections)
{
    // Points on and near the tile's edges as well as inside it, since an edge is where a seam
    // would show.
    const float points[][2] = {{0.0f, 0.0f}, {0.13f, 0.77f}, {0.5f, 0.999f}, {0.91f, 0.02f}};
    for (const auto& p : points) {
        const float u = p[0];
        const float v = p[1];
        SCOPED_TRACE(testing::Message() << u << ", " << v);
        for (int base : {2, 4, 16}) {
            // Adding 1 to a float drops some of its low bits, so the copy is sampled a hair away
            // from the original; hence the tolerance of 1e-3.
            const float here = TileableFbm(u, v, base, 5, 0.5f, 7u);
            EXPECT_NEAR(TileableFbm(u + 1.0f, v, base, 5, 0.5f, 7u), here, 1e-3f);
            EXPECT_NEAR(TileableFbm(u, v + 1.0f, base, 5, 0.5f, 7u), here, 1e-3f);
            EXPECT_NEAR(TileableFbm(u - 1.0f, v - 1.0f, base, 5, 0.5f, 7u), here, 1e-3f);
        }
        const CellSample here = TileableCells(u, v, 10, 3u);
        const CellSample wrapped = TileableCells(u + 1.0f, v - 1.0f, 10, 3u);
        EXPECT_NEAR(wrapped.nearest, here.nearest, 1e-3f);
        // Rounding may move the distance a little, but the id has to match exactly.
        EXPECT_EQ(wrapped.id, here.id);
    }
}

TEST(TileableNoise, VariesAcrossTheTileAndStaysInRange)
{
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float n = TileableFbm(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 64.0f, 4, 4, 0.5f, 11u);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    // A constant would repeat perfectly and stay in range; only this check rules it out.
    EXPECT_GT(highest - lowest, 0.5f);
}

}  // namespace
