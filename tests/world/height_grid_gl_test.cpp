#include "world/height_grid.h"

#include "tests/support/gl_test_window.h"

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
    HeightGrid grid(false, 0.0, 0.0);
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
    HeightGrid grid(false, 0.0, 90.0);  // a quarter turn per draw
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
    HeightGrid grid(false, 0.0, 0.25);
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
