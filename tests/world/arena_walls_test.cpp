// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/arena_walls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {
struct Point {
    double x, y, z;
};

Point WallPoint(int index)
{
    return {WallVertices[3 * index], WallVertices[3 * index + 1], WallVertices[3 * index + 2]};
}
}  // namespace

// Seen from outside each triangle winds counter-clockwise: its normal points
// away from the arena's middle. Two triangles cover each of the four walls,
// and the stone spans 15 x 2 repeats on each.
TEST(ArenaWalls, EachWallIsTwoOutwardTrianglesWithTheStoneRepeated15By2)
{
    std::set<std::pair<char, double>> walls;
    for (int triangle = 0; triangle < WallIndexCount / 3; ++triangle) {
        SCOPED_TRACE(triangle);
        const Point a = WallPoint(WallIndices[3 * triangle]);
        const Point b = WallPoint(WallIndices[3 * triangle + 1]);
        const Point c = WallPoint(WallIndices[3 * triangle + 2]);
        const Point u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Point v{c.x - a.x, c.y - a.y, c.z - a.z};
        const Point normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const Point centre{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        EXPECT_GT(normal.x * centre.x + normal.z * centre.z, 0.0) << "faces inwards";
        EXPECT_EQ(normal.y, 0.0);

        // The wall plane: all three corners share x or z at +-500.
        if (a.x == b.x && b.x == c.x)
            walls.insert({'x', a.x});
        else if (a.z == b.z && b.z == c.z)
            walls.insert({'z', a.z});
        else
            ADD_FAILURE() << "not on a wall plane";

        double sMin = 99, sMax = -99, tMin = 99, tMax = -99;
        for (int k = 0; k < 3; ++k) {
            const int index = WallIndices[3 * triangle + k];
            sMin = std::min(sMin, WallTexCoords[2 * index]);
            sMax = std::max(sMax, WallTexCoords[2 * index]);
            tMin = std::min(tMin, WallTexCoords[2 * index + 1]);
            tMax = std::max(tMax, WallTexCoords[2 * index + 1]);
        }
        EXPECT_EQ(sMax - sMin, 15.0);
        EXPECT_EQ(tMax - tMin, 2.0);
    }
    EXPECT_EQ(walls.size(), 4u);
    for (const auto &wall : walls)
        EXPECT_EQ(std::abs(wall.second), 500.0);
}
