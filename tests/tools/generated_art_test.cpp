// SPDX-License-Identifier: GPL-2.0-or-later
// Checks the pictures the build generated, read through the game's loaders:
// the first row they hand over is texture row 0 (t = 0).

#include "tests/tools/generated_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

int Brightness(const Rgba& p)
{
    return p[0] + p[1] + p[2];
}

// A surface that repeats must not show where one copy meets the next: the
// step across the wrap-around edge is no bigger than a typical step between
// neighbouring pixels inside the picture.
TEST(GeneratedArt, RepeatingSurfacesJoinWithoutASeam)
{
    for (const char* file : {"art/grass1.bmp", "art/StoneWall.bmp", "art/clouds.bmp", "art/Water.tga"}) {
        SCOPED_TRACE(file);
        const Texels image = LoadGeneratedPicture(file);
        ASSERT_FALSE(image.pixels.empty());
        double inside = 0.0;
        double acrossColumns = 0.0;
        double acrossRows = 0.0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x + 1 < image.width; ++x)
                inside += std::abs(Brightness(image.At(x + 1, y)) - Brightness(image.At(x, y)));
            acrossColumns += std::abs(Brightness(image.At(0, y)) - Brightness(image.At(image.width - 1, y)));
        }
        for (int x = 0; x < image.width; ++x)
            acrossRows += std::abs(Brightness(image.At(x, 0)) - Brightness(image.At(x, image.height - 1)));
        const double typicalStep = inside / (image.height * (image.width - 1));
        EXPECT_LE(acrossColumns / image.height, 2.0 * typicalStep + 1.0);
        EXPECT_LE(acrossRows / image.width, 2.0 * typicalStep + 1.0);
    }
}

// The ball sprite is drawn with t = 1 at the top: the last file row is the
// top of the picture. Outside the sphere it is clear; the highlight is up.
TEST(GeneratedArt, CannonballIsARoundSpriteLitFromAbove)
{
    const Texels ball = LoadGeneratedPicture("art/cannonball.tga");
    ASSERT_FALSE(ball.pixels.empty());
    EXPECT_FALSE(TgaStoredTopRowFirst(WholeFile(GeneratedPath("art/cannonball.tga"))))
        << "the file says what the game assumes: bottom row first";
    const int w = ball.width;
    const int h = ball.height;
    for (const auto& corner : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_EQ(ball.At(corner.first, corner.second)[3], 0);
    EXPECT_EQ(ball.At(w / 2, h / 2)[3], 255);
    int brightestRow = 0;
    int brightest = -1;
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            if (ball.At(x, row)[3] == 255 && Brightness(ball.At(x, row)) > brightest) {
                brightest = Brightness(ball.At(x, row));
                brightestRow = row;
            }
        }
    }
    EXPECT_GT(brightestRow, h / 2) << "the highlight must be in the upper half as drawn";
    EXPECT_LT(Brightness(ball.At(w / 2, h / 2)), 3 * 140) << "dark iron, not a light grey";
}

TEST(GeneratedArt, SmokeIsASoftPuffThatFadesOutBeforeItsEdges)
{
    const Texels smoke = LoadGeneratedPicture("art/smoke.tga");
    ASSERT_FALSE(smoke.pixels.empty());
    ASSERT_EQ(smoke.width, smoke.height);
    for (int i = 0; i < smoke.width; ++i) {
        EXPECT_EQ(smoke.At(i, 0)[3], 0);
        EXPECT_EQ(smoke.At(i, smoke.height - 1)[3], 0);
        EXPECT_EQ(smoke.At(0, i)[3], 0);
        EXPECT_EQ(smoke.At(smoke.width - 1, i)[3], 0);
    }
    EXPECT_GT(smoke.At(smoke.width / 2, smoke.height / 2)[3], 100);
}

// The gun quad has t = 0.01 at its top edge and t = 1 at the bottom, and it
// sits in the lower right of the view: the picture is stored top row first
// (and its descriptor says so, for any other viewer), its gun fills the lower
// right and reaches up and to the left towards the middle of the screen, and
// everything else is clear.
TEST(GeneratedArt, GunSitsLowerRightAndPointsUpLeft)
{
    EXPECT_TRUE(TgaStoredTopRowFirst(WholeFile(GeneratedPath("art/Shotgun1.tga"))));
    const Texels gun = LoadGeneratedPicture("art/Shotgun1.tga");
    ASSERT_FALSE(gun.pixels.empty());
    const int w = gun.width;
    const int h = gun.height;
    int ink = 0;
    int upperLeft = 0;
    int lowerRight = 0;
    int clear = 0;
    int topRow = h;
    int topX = 0;
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            const int alpha = gun.At(x, row)[3];
            clear += alpha == 0 ? 1 : 0;
            if (alpha > 128) {
                ++ink;
                upperLeft += (row < h / 2 && x < w / 2) ? 1 : 0;
                lowerRight += (row >= h / 2 && x >= w / 2) ? 1 : 0;
                if (row < topRow) {
                    topRow = row;
                    topX = x;
                }
            }
        }
    }
    EXPECT_GT(ink, w * h / 10);
    EXPECT_GT(lowerRight, ink / 2);
    EXPECT_LT(upperLeft, ink / 50);
    EXPECT_GT(clear, w * h / 2);
    EXPECT_LT(topX, w / 2) << "the muzzle is the gun's highest point and lies towards the left";
    EXPECT_LT(topRow, 3 * h / 4);
}

}  // namespace
