// SPDX-License-Identifier: GPL-2.0-or-later
// The sprites and the camera in a real GL context: what reaches GL is read
// back through feedback mode, pixels and the modelview matrix.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ball.h"
#include "game/player.h"
#include "game/shot.h"
#include "tests/game/fake_clock.h"
#include "tests/support/gl_test_window.h"

namespace {
// Draws balls and shots in a small GL window and compares what GL received with geometry worked
// out by hand. The fixture sets a projection that maps world x and y straight to pixels, so
// Capture can turn feedback values back into world coordinates for ExpectTriangles. Feedback mode
// produces no pixels, so the depth test draws normally and reads the framebuffer instead. The
// camera test multiplies points by the modelview matrix that ApplyCamera leaves. All GL calls
// depend on the context opened by the fixture's window member.
constexpr int ViewSize = 256;
constexpr double Degree = 3.14159 / 180;  // the game's own degree

// Position is recovered from window coordinates, while s and t are the texture coordinates as GL
// reports them.
struct Vertex {
    double x, y, z;  // world coordinates
    double s, t;
};
using Triangle = std::vector<Vertex>;

struct SpriteDrawTest : GameObjectsFixture, ::testing::Test {
    GlTestWindow window{ViewSize, ViewSize};
    unsigned int texture = 0;

    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws without a
        // context.
        ASSERT_TRUE(window.opened);
        // World x, y land on window pixels as they are; world z in
        // -1000..1000 lands on depth 1..0.
        glViewport(0, 0, ViewSize, ViewSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The near plane of -1000 lies at world z = +1000, so a larger z is nearer: depth = 0.5 -
        // z / 2000.
        glOrtho(0, ViewSize, 0, ViewSize, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Only a name is made and no image is loaded. GL treats such an incomplete texture as if
        // texturing were off, so pixels take the current colour.
        glGenTextures(1, &texture);
    }

    // Runs `draw` in feedback mode and returns the triangles GL received.
    template <class Draw>
    static std::vector<Triangle> Capture(Draw draw)
    {
        // A triangle takes 2 + 3 * 11 = 35 floats, so 117 of them fit. On overflow glRenderMode
        // returns -1, the loop below does not run, and the callers' size checks fail.
        std::vector<GLfloat> buffer(4096);
        // GL rejects this call while feedback mode is active, so the buffer has to be set before
        // the switch.
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        // Leaving feedback mode is what yields the number of floats written; it also restores
        // normal drawing for later calls.
        const GLint count = glRenderMode(GL_RENDER);
        std::vector<Triangle> triangles;
        constexpr int VertexFloats = 3 + 4 + 4;  // window xyz, RGBA, strq
        for (GLint i = 0; i < count;) {
            const auto token = static_cast<GLenum>(buffer[i++]);
            EXPECT_EQ(token, static_cast<GLenum>(GL_POLYGON_TOKEN));
            // Other tokens have other lengths, so after an unexpected one the rest of the buffer
            // cannot be split up.
            if (token != GL_POLYGON_TOKEN)
                break;
            // The vertex count is read, not assumed to be three, because clipping at the view's
            // edge can add corners.
            const int n = static_cast<int>(buffer[i++]);
            Triangle polygon;
            for (int k = 0; k < n; ++k, i += VertexFloats) {
                const GLfloat *v = &buffer[i];
                // Undoes the projection's depth mapping: depth 0.775 gives (0.5 - 0.775) * 2000 =
                // -550. After xyz and RGBA, s and t sit at 7 and 8.
                polygon.push_back({v[0], v[1], (0.5 - v[2]) * 2000, v[7], v[8]});
            }
            triangles.push_back(polygon);
        }
        return triangles;
    }
};

void ExpectTriangles(const std::vector<Triangle> &actual, const std::vector<Triangle> &expected)
{
    // Stops before the loops could index past the shorter list. Order counts too: triangles and
    // vertices are compared position by position.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].size(), expected[i].size()) << "triangle " << i;
        for (std::size_t k = 0; k < actual[i].size(); ++k) {
            const Vertex &a = actual[i][k];
            const Vertex &e = expected[i][k];
            EXPECT_NEAR(a.x, e.x, 1e-3) << "triangle " << i << " vertex " << k;
            EXPECT_NEAR(a.y, e.y, 1e-3) << "triangle " << i << " vertex " << k;
            EXPECT_NEAR(a.z, e.z, 1e-3) << "triangle " << i << " vertex " << k;
            EXPECT_EQ(a.s, e.s) << "triangle " << i << " vertex " << k;
            EXPECT_EQ(a.t, e.t) << "triangle " << i << " vertex " << k;
        }
    }
}

// The two triangles GL makes of the strip v1 v2 v3 v4: (v1 v2 v3), (v3 v2 v4).
std::vector<Triangle> Strip(const Vertex &v1, const Vertex &v2, const Vertex &v3, const Vertex &v4)
{
    // The second triangle starts with v3 so that both wind the same way.
    return {{v1, v2, v3}, {v3, v2, v4}};
}

GLint BoundTexture()
{
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound;
}
}  // namespace

TEST_F(SpriteDrawTest, BallIsASquareOfSideTenAcrossTheViewersHeading)
{
    // At 135 the cosine is negative, so the viewer's right points towards smaller x and the
    // square's first corner has the larger x.
    for (double yaw : {0.0, 30.0, 135.0}) {
        // Half the side along the viewer's right, (cos yaw, 0, sin yaw).
        const double rx = 5 * std::cos(yaw * Degree);
        const double rz = 5 * std::sin(yaw * Degree);
        const auto triangles = Capture([&] { DrawBall({100, 120, -550}, yaw, texture); });
        // The corners run top left, top right, bottom left, bottom right. Only the sides turn with
        // the heading; top and bottom stay 5 above and below the centre.
        ExpectTriangles(triangles, Strip({100 - rx, 125, -550 - rz, 0, 1},
                                         {100 + rx, 125, -550 + rz, 1, 1},
                                         {100 - rx, 115, -550 - rz, 0, 0},
                                         {100 + rx, 115, -550 + rz, 1, 0}));
        EXPECT_EQ(BoundTexture(), static_cast<GLint>(texture));
        // Depth testing has to be on after the call, although the ball itself ignores depth, so
        // that later drawing is still tested.
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    }
}

TEST_F(SpriteDrawTest, BallsAreDrawnInTableOrder)
{
    BallTable balls(random, FakeClock);
    for (std::size_t i = 0; i < BallCount; ++i) {
        // Steps of 6 under squares 10 wide make neighbours overlap, where the drawing order shows.
        // Ball 39 lands at x = 244, still inside the view and so not clipped.
        balls[i].x = 10 + 6 * static_cast<double>(i);
        balls[i].y = 100;
        balls[i].z = 0;
    }
    const auto triangles = Capture([&] { DrawBalls(PlacesOf(balls), 0, texture); });
    ASSERT_EQ(triangles.size(), 2 * BallCount);
    for (std::size_t i = 0; i < BallCount; ++i)
        EXPECT_NEAR(triangles[2 * i][0].x, balls[i].x - 5, 1e-3) << "ball " << i;
}

TEST_F(SpriteDrawTest, ShotIsASquareOfSideOneWithTheImageTwiceAcross)
{
    Player player(FakeClock);
    // Moving comes before turning: at heading 0 the steps follow the axes, while after Turn(30)
    // they would end elsewhere.
    player.Strafe(-100);  // eye at world (100, 6.5, -50)
    player.Walk(50);
    player.Turn(30);
    BallTable balls(random, FakeClock);
    Shot shot(FakeClock);
    shot.Fire(player);
    // The clock has not moved since firing, so the shot is still exactly at the eye.
    shot.Update(player, balls, flags, random);
    const double rx = 0.5 * std::cos(30 * Degree);
    const double rz = 0.5 * std::sin(30 * Degree);
    const auto triangles = Capture([&] { DrawShot(shot.Place(), player.Yaw(), texture); });
    // Unlike the ball, the strip begins at the lower edge, and t = 1 belongs to the bottom there.
    // s runs to 2, which gives the two images.
    ExpectTriangles(triangles, Strip({100 - rx, 6, -50 - rz, 0, 1},
                                     {100 + rx, 6, -50 + rz, 2, 1},
                                     {100 - rx, 7, -50 - rz, 0, 0},
                                     {100 + rx, 7, -50 + rz, 2, 0}));
    EXPECT_EQ(BoundTexture(), static_cast<GLint>(texture));
}

TEST_F(SpriteDrawTest, BallsIgnoreTheDepthBufferWhileTheShotIsDepthTested)
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1, 1, 1);
    glClearColor(0, 0, 0, 1);
    // Depth 0 in front of everything: anything that tests depth is hidden.
    glClearDepth(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawBall({64, 64, 0}, 0, texture);

    // A square of side one has to line up with the pixel grid to fill a known pixel: it spans 128
    // to 129 and 6 to 7, around that pixel's centre.
    Player player(FakeClock);
    player.Strafe(-128.5);  // the shot's square covers pixel (128, 6)
    BallTable balls(random, FakeClock);
    Shot shot(FakeClock);
    const auto drawShot = [&] {
        shot.Fire(player);
        shot.Update(player, balls, flags, random);
        DrawShot(shot.Place(), player.Yaw(), texture);
    };
    drawShot();

    const auto red = [](int x, int y) {
        GLubyte rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0];
    };
    // Starts at a value no depth can have, so a read that stores nothing is not taken for 0.
    GLfloat depth = -1;
    glReadPixels(64, 64, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_EQ(red(64, 64), 255) << "the ball is drawn in front of the cleared depth";
    EXPECT_EQ(depth, 0.0f) << "the ball writes no depth";
    EXPECT_EQ(red(128, 6), 0) << "the shot is hidden behind the cleared depth";

    glClearDepth(1);
    // Only depth is cleared. The shot's pixel was found black just before, so white there can come
    // only from the second drawing.
    glClear(GL_DEPTH_BUFFER_BIT);
    drawShot();
    EXPECT_EQ(red(128, 6), 255) << "with room in the depth buffer the shot shows";
}

TEST_F(SpriteDrawTest, CameraPutsTheEyeAtTheOriginLookingAlongMinusZ)
{
    Player player(FakeClock);
    player.Strafe(-100);  // eye at world (100, 6.5, -50)
    player.Walk(50);
    player.Turn(30);
    player.Look(20);  // looking down
    glLoadIdentity();
    ApplyCamera(player.Pose());
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);

    const double yaw = 30 * Degree;
    const double pitch = 20 * Degree;
    struct Case {
        const char *what;
        double wx, wy, wz;  // offset from the eye, in the world
        double ex, ey, ez;  // where the camera puts it
    };
    // The eye fixes the position, the view direction fixes heading and tilt, and the level
    // right-hand vector rules out any roll. At yaw 30 and pitch 20 the direction is about (0.470,
    // -0.342, -0.814).
    const Case cases[] = {
        {"eye", 0, 0, 0, 0, 0, 0},
        {"view direction", std::cos(pitch) * std::sin(yaw), -std::sin(pitch),
         -std::cos(pitch) * std::cos(yaw), 0, 0, -1},
        {"sprites' right", std::cos(yaw), 0, std::sin(yaw), 1, 0, 0},
    };
    for (const Case &c : cases) {
        const double p[3] = {100 + c.wx, 6.5 + c.wy, -50 + c.wz};
        double v[3];
        // GL stores matrices by columns, so a row's factors are four apart and the translation
        // starts at 12.
        for (int row = 0; row < 3; ++row)
            v[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
        EXPECT_NEAR(v[0], c.ex, 1e-5) << c.what;
        EXPECT_NEAR(v[1], c.ey, 1e-5) << c.what;
        EXPECT_NEAR(v[2], c.ez, 1e-5) << c.what;
    }
}
