// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/height_grid.h"
#include "world/world_shape.h"

#include "common/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A spin left at 0 gives a grid that does not turn; the angle tests pass 0.25 or -0.01 instead.
HeightGrid FlatGrid(double spin = 0.0)
{
    return HeightGrid(spin);
}

// Holds for negative heights too: floor(-6.0) is -6.0, while floor(-1.5) is -2.0 and so differs.
bool IsWhole(double value)
{
    return value == std::floor(value);
}
}  // namespace

TEST(FlatGrid, IsLevelWithTwentyFiveUnitSpacingAndTenfoldTexture)
{
    const HeightGrid grid = FlatGrid();
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            const GridVertex &v = grid.Vertex(i, j);
            ASSERT_EQ(v.y, 0.0);
            // Index 25 sits on the origin, so the grid is not symmetric: index 0 lies at -625 and
            // index 49 at 600.
            ASSERT_EQ(v.x, (i - 25) * 25.0);
            ASSERT_EQ(v.z, (j - 25) * 25.0);
            ASSERT_EQ(v.ny, 1.0);
        }
    }
    EXPECT_EQ(grid.Vertex(0, 0).x, -625.0);
    EXPECT_EQ(grid.Vertex(49, 49).z, 600.0);
    EXPECT_EQ(grid.Vertex(49, 49).s, 10.0);
    EXPECT_EQ(grid.Vertex(49, 49).t, 10.0);
    // The factors are single-precision values widened to double, and 0.02f is not the double 0.02,
    // so the expectation has to widen in the same way. s follows i and t follows j: (0 + 1) / 50 =
    // 0.02 and (4 + 1) / 50 = 0.1, each times the 10 repeats.
    EXPECT_DOUBLE_EQ(grid.Vertex(0, 4).s, static_cast<double>(0.02f) * 10.0);
    EXPECT_DOUBLE_EQ(grid.Vertex(0, 4).t, static_cast<double>(0.1f) * 10.0);
}

TEST(FlatGrid, ScaleXZStretchesPositionsOnly)
{
    HeightGrid grid = FlatGrid();
    grid.SetHeight(10, 10, 7.0);
    // -625 * 1.2 = -750 and 600 * 1.2 = 720; the height set above and the texture coordinates must
    // come through unscaled.
    grid.ScaleXZ(1.2);
    EXPECT_DOUBLE_EQ(grid.Vertex(0, 0).x, -750.0);
    EXPECT_DOUBLE_EQ(grid.Vertex(0, 0).z, -750.0);
    EXPECT_DOUBLE_EQ(grid.Vertex(49, 49).x, 720.0);
    EXPECT_DOUBLE_EQ(grid.Vertex(49, 49).z, 720.0);
    EXPECT_EQ(grid.Vertex(10, 10).y, 7.0);
    EXPECT_EQ(grid.Vertex(49, 49).s, 10.0);
}

TEST(RandomGrid, DrawsOneValuePerVertexInRowOrderAndSmoothsOnce)
{
    RandomGenerator random(1);
    const HeightGrid grid(random, 25.0, 0.0);
    // The first draws from seed 1 are 41, 18467, 6334, 26500: modulo 40 minus
    // 20 and clamped, the outer ring's [0][0..3] keeps them as -6, 6, -6, 0.
    EXPECT_EQ(grid.Vertex(0, 0).y, -6.0);
    // 18467 % 40 = 27, less 20 is 7, clamped to 6; the draw before it gives 41 % 40 - 20 = -19,
    // clamped to -6.
    EXPECT_EQ(grid.Vertex(0, 1).y, 6.0);
    EXPECT_EQ(grid.Vertex(0, 2).y, -6.0);
    EXPECT_EQ(grid.Vertex(0, 3).y, 0.0);
    // The random grid is spaced 22 apart rather than 25: -25 * 22 = -550 and 24 * 22 = 528.
    EXPECT_EQ(grid.Vertex(0, 0).x, -550.0);
    EXPECT_EQ(grid.Vertex(49, 49).z, 528.0);
    EXPECT_DOUBLE_EQ(grid.Vertex(0, 0).s, static_cast<double>(0.02f) * 25.0);
    EXPECT_EQ(grid.Vertex(49, 0).s, 25.0);

    // Draws are whole numbers, so a fractional height inside the ring is the trace of smoothing. A
    // few smoothed heights may still land on whole values, hence a threshold below the full 48 *
    // 48.
    int fractionalInner = 0;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            const double y = grid.Vertex(i, j).y;
            ASSERT_GE(y, -6.0);
            ASSERT_LE(y, 6.0);
            const bool ring = i == 0 || j == 0 || i == GridSize - 1 || j == GridSize - 1;
            if (ring)
                ASSERT_TRUE(IsWhole(y)) << i << "," << j;
            else if (!IsWhole(y))
                ++fractionalInner;
        }
    }
    EXPECT_GT(fractionalInner, 2000);  // of 2304 inner heights
}

// The grids are built at program load: the terrain from the generator's
// fixed start, so it equals a grid built from seed 1, and the runs' generator
// starts where it left off; the water and the dome come shaped.
TEST(Terrain, IsTheRandomGridOfSeedOneAndTheTurningGridsComeShaped)
{
    RandomGenerator random(1);
    const HeightGrid replay(random, 25.0, 0.0);
    for (int i = 0; i < GridSize; ++i)
        for (int j = 0; j < GridSize; ++j)
            ASSERT_EQ(Terrain.Vertex(i, j).y, replay.Vertex(i, j).y) << i << "," << j;
    // Building replay has advanced the local generator by one grid's draws. Equal states mean that
    // the water and the dome took none, so an extra draw during loading would fail here.
    EXPECT_EQ(RandomAfterGrids().State(), random.State());
    EXPECT_EQ(Terrain.Vertex(49, 49).s, 25.0);
    EXPECT_EQ(Terrain.Spin(), 0.0);
    EXPECT_EQ(Water.Spin(), -0.01);
    EXPECT_EQ(CloudDome.Spin(), 0.25);
    HeightGrid water = FlatGrid(-0.01);
    HeightGrid dome = FlatGrid(0.25);
    ShapeWorldGrids(water, dome);
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            ASSERT_EQ(Water.Vertex(i, j).x, water.Vertex(i, j).x) << i << "," << j;
            ASSERT_EQ(CloudDome.Vertex(i, j).x, dome.Vertex(i, j).x) << i << "," << j;
            ASSERT_EQ(CloudDome.Vertex(i, j).y, dome.Vertex(i, j).y) << i << "," << j;
        }
    }
}

TEST(Smooth, LeavesALevelGridLevel)
{
    HeightGrid grid = FlatGrid();
    // The ring has to rise with the rest, because smoothing reads it: a ring left at 0 would pull
    // the inner heights below 3.5.
    grid.Raise(3.5);
    grid.Smooth();
    for (int i = 0; i < GridSize; ++i)
        for (int j = 0; j < GridSize; ++j)
            ASSERT_NEAR(grid.Vertex(i, j).y, 3.5, 1e-12);
}

TEST(Smooth, SpreadsAPeakIntoAHumpWithoutMovingTheRing)
{
    HeightGrid grid = FlatGrid();
    grid.SetHeight(10, 10, 1100.0);
    grid.SetHeight(0, 10, 5.0);  // the ring is read but never written
    for (int pass = 0; pass < 5; ++pass)
        grid.Smooth();
    EXPECT_EQ(grid.Vertex(0, 10).y, 5.0);
    EXPECT_EQ(grid.Vertex(0, 11).y, 0.0);
    EXPECT_LT(grid.Vertex(10, 10).y, 1100.0);
    // Heights fall away from the peak in every direction.
    for (int d = 1; d < 6; ++d) {
        // The walk along i heads away from the raised ring vertex at (0, 10), so its 5.0 does not
        // disturb the slope being checked.
        EXPECT_LT(grid.Vertex(10 + d, 10).y, grid.Vertex(10 + d - 1, 10).y);
        EXPECT_LT(grid.Vertex(10, 10 - d).y, grid.Vertex(10, 10 - d + 1).y);
    }
    EXPECT_GT(grid.Vertex(15, 10).y, 0.0);
}

// Heights of the seed-1 terrain worked out independently, sweep by sweep:
// they pin the in-place forward-then-backward pass and its summation order.
TEST(Smooth, GivesTheTerrainItsExactHeights)
{
    struct Case {
        int i, j;
        double y;
    };
    const Case cases[] = {
        {1, 1, 1.2311674141701767},
        {25, 25, 1.5025971071297939},
        {48, 48, -1.5266506117850327},
        {10, 37, -0.7721533750738648},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Terrain.Vertex(c.i, c.j).y, c.y) << c.i << "," << c.j;
}

TEST(ShapeWorldGrids, StretchesTheWaterAndRaisesTheDome)
{
    HeightGrid water = FlatGrid(-0.01);
    HeightGrid dome = FlatGrid(0.25);
    ShapeWorldGrids(water, dome);

    // Index 1 starts at -600 and index 48 at 575; the water stretches them by 1.2 to -720 and 690,
    // the dome by 3 to -1800 and 1725.
    EXPECT_DOUBLE_EQ(water.Vertex(1, 1).x, -720.0);
    EXPECT_DOUBLE_EQ(water.Vertex(48, 48).z, 690.0);
    EXPECT_EQ(water.Vertex(30, 30).y, 0.0);

    EXPECT_DOUBLE_EQ(dome.Vertex(1, 1).x, -1800.0);
    EXPECT_DOUBLE_EQ(dome.Vertex(48, 48).z, 1725.0);
    int highI = 0;
    int highJ = 0;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            const bool ring = i == 0 || j == 0 || i == GridSize - 1 || j == GridSize - 1;
            if (ring) {
                // Smoothing does not write the ring, so its height shows the dome's final lift of
                // 10 without any share of the hump.
                ASSERT_EQ(dome.Vertex(i, j).y, 10.0) << i << "," << j;
            }
            // The strict comparison keeps the first of equal heights in row order, which makes the
            // summit found here unambiguous.
            if (dome.Vertex(i, j).y > dome.Vertex(highI, highJ).y) {
                highI = i;
                highJ = j;
            }
        }
    }
    // The summit is two indices short of the origin vertex (25, 25) on both axes, 683.94 against
    // 653.11. Changing the smoothing or the number of passes can move it.
    EXPECT_EQ(highI, 23);
    EXPECT_EQ(highJ, 23);
    EXPECT_NEAR(dome.Vertex(23, 23).y, 683.944076, 1e-4);
    EXPECT_NEAR(dome.Vertex(25, 25).y, 653.110270, 1e-4);
}

TEST(AdvanceAngle, TurnsByTheUnwrappedAngleAndWrapsAfterwards)
{
    HeightGrid dome = FlatGrid(0.25);
    double turn = 0.0;
    for (int draw = 1; draw <= 1440; ++draw)
        turn = dome.AdvanceAngle();
    // 0.25 is exact in binary, so 1440 additions give exactly 360 and plain equality is sound.
    EXPECT_EQ(turn, 360.0);
    EXPECT_EQ(dome.Angle(), 360.0);  // exactly 360 is not beyond the wrap
    // The returned turn is the angle before wrapping, whereas Angle() already holds the wrapped
    // one: 360.25 - 360 = 0.25.
    EXPECT_EQ(dome.AdvanceAngle(), 360.25);
    EXPECT_EQ(dome.Angle(), 0.25);
}

TEST(AdvanceAngle, NegativeSpinComesBackAfterPassingMinus360)
{
    HeightGrid water = FlatGrid(-0.01);
    double previous = 0.0;
    int draws = 0;
    for (;;) {
        const double turn = water.AdvanceAngle();
        ++draws;
        ASSERT_LT(turn, previous);
        // Wrapping starts strictly beyond -360; until then the returned turn and the stored angle
        // must agree.
        if (turn < -360.0) {
            EXPECT_DOUBLE_EQ(water.Angle(), turn + 360.0);
            break;
        }
        EXPECT_EQ(water.Angle(), turn);
        previous = turn;
        // Ends the loop with a failure if the angle keeps falling without the turn ever passing
        // -360.
        ASSERT_LT(draws, 40000);
    }
    // About 36000 steps of -0.01 reach -360 and one more passes it; -0.01 is not exact in binary,
    // so rounding in the sum may shift the count by one.
    EXPECT_NEAR(draws, 36001, 1);
    EXPECT_NEAR(water.Angle(), -0.01, 1e-6);
    // The next turn is about -0.02. The margin of 0.02 lets the check hold whichever call is
    // evaluated first, since the limit is then about 0.01 or 0.
    EXPECT_LT(water.AdvanceAngle(), water.Angle() + 0.02);
}
