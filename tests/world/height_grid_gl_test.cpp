// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/height_grid.h"

#include "tests/support/gl_test_window.h"
#include "tests/world/turning_grid.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
struct Extent {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

// Draws the grid in feedback mode through an orthographic view that maps
// world x straight to window x and world z to window y (seen from above), and
// returns the triangle count and the window extent of their corners
// (window x = world x, window y = -world z).
int FeedbackTriangles(HeightGrid &grid, Extent &extent)
{
    std::vector<GLfloat> buffer(200000);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glViewport(0, 0, 2000, 2000);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1000, 1000, -1000, 1000, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);  // look down the y axis: z becomes window y
    grid.Draw();
    const GLint used = glRenderMode(GL_RENDER);
    int triangles = 0;
    for (GLint k = 0; k < used;) {
        EXPECT_EQ(buffer[static_cast<std::size_t>(k)], GL_POLYGON_TOKEN);
        const int corners = static_cast<int>(buffer[static_cast<std::size_t>(k + 1)]);
        EXPECT_EQ(corners, 3);
        for (int c = 0; c < corners; ++c) {
            const double x = buffer[static_cast<std::size_t>(k + 2 + 2 * c)] - 1000.0;
            const double y = buffer[static_cast<std::size_t>(k + 3 + 2 * c)] - 1000.0;
            extent.minX = std::min(extent.minX, x);
            extent.maxX = std::max(extent.maxX, x);
            extent.minY = std::min(extent.minY, y);
            extent.maxY = std::max(extent.maxY, y);
        }
        k += 2 + 2 * corners;
        ++triangles;
    }
    return triangles;
}
}  // namespace

// 47 strips of 96 vertices over rows and columns 1..48: 47 x 94 triangles,
// the outer ring left out.
TEST(HeightGridDraw, DrawsTheInnerRowsAsTriangleStrips)
{
    GlTestWindow window;
    ASSERT_TRUE(window.opened);
    HeightGrid grid(0.0);
    Extent extent;
    EXPECT_EQ(FeedbackTriangles(grid, extent), 47 * 94);
    EXPECT_NEAR(extent.minX, -600.0, 0.01);  // index 1 at 25 spacing
    EXPECT_NEAR(extent.maxX, 575.0, 0.01);   // index 48
    EXPECT_NEAR(extent.minY, -575.0, 0.01);  // z of index 48, negated
    EXPECT_NEAR(extent.maxY, 600.0, 0.01);
}

TEST(HeightGridDraw, TurnsByTheAdvancedAngle)
{
    GlTestWindow window;
    ASSERT_TRUE(window.opened);
    HeightGrid grid(90.0);  // a quarter turn per draw
    Extent extent;
    FeedbackTriangles(grid, extent);
    // A quarter turn about y takes x to -z: window y now runs over the drawn
    // x range, no longer over the negated z range.
    EXPECT_NEAR(extent.minX, -600.0, 0.01);
    EXPECT_NEAR(extent.maxX, 575.0, 0.01);
    EXPECT_NEAR(extent.minY, -600.0, 0.01);
    EXPECT_NEAR(extent.maxY, 575.0, 0.01);
    EXPECT_EQ(grid.Angle(), 90.0);
}

TEST(HeightGridDraw, LeavesTheModelViewMatrixAsItFoundIt)
{
    GlTestWindow window;
    ASSERT_TRUE(window.opened);
    HeightGrid grid(0.25);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(1, 2, 3);
    glRotated(17, 1, 0, 0);
    GLdouble before[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    GLdouble after[16];
    grid.Draw();
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(after[k], before[k], 1e-6) << k;
    // Through the wrap as well, where the 1441st draw turns by 360.25 and
    // turns back by 0.25; GL keeps single-precision matrices, so 1441
    // round trips drift by a few millionths.
    for (int draw = 1; draw < 1441; ++draw)
        grid.Draw();
    EXPECT_EQ(grid.Angle(), 0.25);
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(after[k], before[k], 1e-4) << k;
}

// A turning grid drawn from a list of its own, turned from outside, gives the
// same picture frame by frame as the grid sent vertex by vertex.
TEST(HeightGridDraw, DrawListGivesTheSamePictureAndAnglesAsDraw)
{
    constexpr int Size = 128;
    GlTestWindow window(Size, Size);
    ASSERT_TRUE(window.opened);
    HeightGrid dome(0.25);
    HeightGrid water(-0.01);
    dome.SetHeight(25, 25, 30000.0);
    dome.ScaleXZ(3.0);
    for (int pass = 0; pass < 10; ++pass)
        dome.Smooth();
    HeightGrid domeCopy = dome;
    HeightGrid waterCopy = water;
    const GLuint domeList = glGenLists(1);
    glNewList(domeList, GL_COMPILE);
    dome.DrawStrips();
    glEndList();
    const GLuint waterList = glGenLists(1);
    glNewList(waterList, GL_COMPILE);
    water.DrawStrips();
    glEndList();

    // A nearest-filtered checker texture shows every turn in the picture.
    std::vector<unsigned char> checker(16 * 16 * 3);
    for (int k = 0; k < 16 * 16; ++k)
        checker[static_cast<std::size_t>(3 * k)] = static_cast<unsigned char>(((k / 16 + k % 16) % 2) * 255);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, checker.data());
    glEnable(GL_TEXTURE_2D);
    auto frame = [](auto drawGrids) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glRotated(30, 1, 0, 0);
        glTranslated(0, -200, 0);
        glColor3d(1, 1, 1);
        drawGrids();
        std::vector<unsigned char> pixels(Size * Size * 3);
        glReadPixels(0, 0, Size, Size, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    for (int step = 0; step < 40; ++step) {
        const auto immediate = frame([&] {
            domeCopy.Draw();
            waterCopy.Draw();
        });
        const auto listed = frame([&] {
            DrawTurning(dome, domeList);
            DrawTurning(water, waterList);
        });
        int differing = 0;
        for (std::size_t k = 0; k < immediate.size(); ++k)
            differing += immediate[k] != listed[k];
        ASSERT_EQ(differing, 0) << "frame " << step;
        ASSERT_EQ(dome.Angle(), domeCopy.Angle());
        ASSERT_EQ(water.Angle(), waterCopy.Angle());
        // Leap ahead so the comparison covers large turns too.
        for (int skip = 0; skip < 37; ++skip) {
            domeCopy.AdvanceAngle();
            dome.AdvanceAngle();
            waterCopy.AdvanceAngle();
            water.AdvanceAngle();
        }
    }
}
