// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_scene.h"

#include "assets/texture_set.h"
#include "common/game_flags.h"
#include "display/display_modes.h"
#include "game/ball.h"
#include "game/player.h"
#include "game/shot.h"
#include "tests/assets/test_files.h"
#include "tests/support/gl_test_window.h"
#include "tests/world/gl_pixels.h"
#include "world/colour_scheme.h"
#include "world/gun_sway.h"
#include "world/world_shape.h"
#include "world/scene_picture.h"
#include "world/scene_step.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr int Width = 640;
constexpr int Height = 480;
const Rgb GunRed{255, 0, 0};

std::vector<std::uint8_t> SolidPixels(int count, std::vector<std::uint8_t> bgra)
{
    std::vector<std::uint8_t> pixels;
    for (int k = 0; k < count; ++k)
        pixels.insert(pixels.end(), bgra.begin(), bgra.end());
    return pixels;
}

// A working directory holding a red gun image and a blue water image, a
// 640 x 480 window and the game objects the scene draws.
class WorldSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        art.Write("art/Shotgun1.tga", TgaFile(4, 4, 32, SolidPixels(16, {0, 0, 255, 255})));
        art.Write("art/Water.tga", TgaFile(4, 4, 24, SolidPixels(16, {255, 0, 0})));
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;
    }
    void TearDown() override
    {
        DisplayMode = savedMode;
    }

    // One step of the world, then its picture.
    void DrawFrame()
    {
        StepScene(scene, balls, shot, player, flags, random);
        DrawPicture();
    }
    void DrawPicture()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslated(0, -6.5, 0);  // the eye's height, looking along -z
        DrawWorldScene(PictureOfStep(scene, shot, player));
    }

    TempDir art;
    WorkingDirectory inArt{art.Path()};
    DisplayModeState savedMode;
    GlTestWindow window{Width, Height};
    GameFlags flags;
    RandomGenerator random;
    BallTable balls{random};
    Shot shot;
    Player player;
    SceneState scene;
};

// Screen column of the gun's left edge for a sideways sway: the quad's left
// edge is at eye-space x = offset, z = -0.2, seen through the 45-degree view.
int GunLeftColumn(double offsetX)
{
    const double halfWidth = std::tan(22.5 * 3.14159265358979 / 180.0) * Width / Height;
    return static_cast<int>(std::lround((1.0 + offsetX / 0.2 / halfWidth) * Width / 2));
}
}  // namespace

// The gun fills the view from the middle column rightwards and from the
// bottom up to 0.05 above the eye line (about 80% of the height).
TEST_F(WorldSceneTest, GunSpriteSitsInTheLowerRightAndFollowsTheSway)
{
    ASSERT_TRUE(window.opened);
    RebuildWorld();
    DrawFrame();
    const int top = static_cast<int>(std::lround(Height * (1.0 - (1.0 + 0.25 / std::tan(22.5 * 3.14159265358979 / 180.0)) / 2)));
    {
        const ScreenPixels screen(Width, Height);
        EXPECT_EQ(screen.At(Width / 2 + 2, Height - 1), GunRed);
        EXPECT_EQ(screen.At(Width - 1, top + 2), GunRed);
        EXPECT_NE(screen.At(Width / 2 - 2, Height - 1), GunRed);
        EXPECT_NE(screen.At(Width - 1, top - 2), GunRed);
    }

    scene.gun.GunOffsetX = -0.02;
    DrawFrame();
    const ScreenPixels screen(Width, Height);
    const int left = GunLeftColumn(-0.02);
    EXPECT_LT(left, Width / 2 - 50);
    EXPECT_EQ(screen.At(left + 2, Height - 1), GunRed);
    EXPECT_NE(screen.At(left - 2, Height - 1), GunRed);
}

TEST_F(WorldSceneTest, GunSwaysOnlyInFramesThePlayerWalked)
{
    ASSERT_TRUE(window.opened);
    RebuildWorld();
    DrawFrame();
    EXPECT_EQ(scene.gun.GunOffsetX, 0.0);
    flags.WalkedThisFrame = true;
    DrawFrame();
    EXPECT_DOUBLE_EQ(scene.gun.GunOffsetX, -0.00035);
    EXPECT_DOUBLE_EQ(scene.gun.GunOffsetY, 0.0003);
}

TEST_F(WorldSceneTest, LeavesTheModelViewAtIdentityAndTurnsTheDomeAndWaterOnce)
{
    ASSERT_TRUE(window.opened);
    RebuildWorld();
    const SceneState before = scene;
    DrawFrame();
    EXPECT_DOUBLE_EQ(scene.domeAngle, before.domeAngle + 0.25);
    EXPECT_DOUBLE_EQ(scene.waterAngle, before.waterAngle - 0.01);
    GLdouble modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(modelview[k], k % 5 == 0 ? 1.0 : 0.0) << k;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The picture only reads the game: drawn again, it is the same picture and
// leaves the sway, the grids, the balls and the shot as they were; and the
// tint is the step's, whatever colour GL was left with.
TEST_F(WorldSceneTest, DrawingChangesNothingAndTakesTheTintFromTheStep)
{
    ASSERT_TRUE(window.opened);
    RebuildWorld();
    flags.WalkedThisFrame = true;
    shot.Fire(player);
    for (Ball &ball : balls)
        ball.Launch(random);
    scene.scheme = 2;
    StepScene(scene, balls, shot, player, flags, random);
    StepScene(scene, balls, shot, player, flags, random);  // drawn blue-grey: the scheme of the step before
    ASSERT_FALSE(IsWhite(scene.tint));
    DrawPicture();
    const ScreenPixels first(Width, Height);
    const SceneState before = scene;
    const BallPlaces places = PlacesOf(balls);
    const double shotZ = shot.Z();

    glColor4d(1, 1, 1, 1);  // what an untinted frame before would leave
    DrawPicture();
    const ScreenPixels second(Width, Height);
    EXPECT_TRUE(first == second) << "the same step drew two pictures";
    EXPECT_EQ(scene.gun.GunOffsetX, before.gun.GunOffsetX);
    EXPECT_EQ(scene.gun.GunOffsetY, before.gun.GunOffsetY);
    EXPECT_EQ(scene.domeAngle, before.domeAngle);
    EXPECT_EQ(scene.waterAngle, before.waterAngle);
    for (std::size_t i = 0; i < BallCount; ++i)
        EXPECT_EQ(PlacesOf(balls)[i].y, places[i].y) << "ball " << i;
    EXPECT_EQ(shot.Z(), shotZ);
}

// Missing art: the scene is still built and drawn, without the gun. The
// gun, 0.2 in front of the eye, would leave a depth of about 0.5 in the
// lower-right corner; the scene behind it lies far deeper.
TEST_F(WorldSceneTest, GoesOnWithoutTheGunAndWaterImages)
{
    ASSERT_TRUE(window.opened);
    auto cornerDepth = [] {
        GLfloat depth = 0;
        glReadPixels(Width - 5, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    };
    RebuildWorld();
    DrawFrame();
    EXPECT_LT(cornerDepth(), 0.6f);

    std::remove("art/Shotgun1.tga");
    std::remove("art/Water.tga");
    RebuildWorld();
    DrawFrame();
    EXPECT_GT(cornerDepth(), 0.9f);
    const ScreenPixels screen(Width, Height);
    EXPECT_NE(screen.At(Width / 2 + 2, Height - 1), GunRed);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// F1 makes a new window, whose context numbers its textures afresh. A file
// that loaded in the first window but fails in a later one must not leave
// its record holding the number another texture now has: with the cloud
// bitmap broken the dome took the gun's image, with the cannonball image
// broken the balls took the grass.
class TextureReloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"art/grass1.bmp", "art/StoneWall.bmp", "art/clouds.bmp"})
            art.Write(name, Bmp24File(4, 4, grey));
        art.Write("art/cannonball.tga", TgaFile(4, 4, 24, SolidPixels(16, {0, 255, 0})));
        art.Write("art/Shotgun1.tga", TgaFile(4, 4, 32, SolidPixels(16, {0, 0, 255, 255})));
        savedMode = DisplayMode;
        DisplayMode.ResolutionIndex = 0;
        GlTestWindow first(Width, Height);
        ASSERT_TRUE(first.opened);
        LoadTextureSet();
        RebuildWorld();
        ASSERT_NE(BmpTextureNames[CloudTexture], 0u);
        ASSERT_NE(CannonballTexture.glName, 0u);
    }
    void TearDown() override { DisplayMode = savedMode; }

    static GLint ImageWidth(std::uint32_t name)
    {
        glBindTexture(GL_TEXTURE_2D, name);
        GLint width = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        return width;
    }

    const std::vector<std::uint8_t> grey = std::vector<std::uint8_t>(4 * 4 * 3, 128);
    TempDir art;
    WorkingDirectory inArt{art.Path()};
    DisplayModeState savedMode;
};

TEST_F(TextureReloadTest, ABrokenCloudBitmapLeavesTheDomeWithoutTheGunsImage)
{
    auto broken = Bmp24File(4, 4, grey);
    broken[14] = 124;  // a header the reader does not take
    art.Write("art/clouds.bmp", broken);
    GlTestWindow second(Width, Height);
    ASSERT_TRUE(second.opened);
    LoadTextureSet();
    RebuildWorld();
    EXPECT_EQ(ImageWidth(BmpTextureNames[CloudTexture]), 0) << "bound like a missing image";

    // Looking ahead: the dome fills the view above the far wall.
    GameFlags flags;
    RandomGenerator random;
    BallTable balls(random);
    Shot shot;
    Player player;
    SceneState scene;
    StepScene(scene, balls, shot, player, flags, random);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslated(0, -6.5, 0);
    DrawWorldScene(PictureOfStep(scene, shot, player));
    const ScreenPixels screen(Width, Height);
    int red = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width / 2; ++x)  // left of the gun's quad
            red += screen.At(x, y) == GunRed;
    EXPECT_EQ(red, 0) << "the sky shows none of the gun's image";
}

TEST_F(TextureReloadTest, ABrokenTgaImageBindsNoOtherTexture)
{
    art.Write("art/cannonball.tga", {0, 0, 10});  // run-length: refused
    GlTestWindow second(Width, Height);
    ASSERT_TRUE(second.opened);
    LoadTextureSet();
    EXPECT_EQ(ImageWidth(CannonballTexture.glName), 0) << "bound like a missing image";
}

// A gun image wider than GL's largest texture used to be handed to GL, which
// refused it, and the gun became a white sheet: it is now refused at load
// and drawn as a missing image is, not at all.
TEST_F(WorldSceneTest, AGunImageBeyondTheDriversLargestTextureIsNotDrawn)
{
    ASSERT_TRUE(window.opened);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const auto wide = static_cast<unsigned>(largest) + 1;
    ASSERT_LE(wide, 65535u) << "a TGA side holds 16 bits";
    art.Write("art/Shotgun1.tga", TgaFile(wide, 1, 32, SolidPixels(static_cast<int>(wide), {0, 0, 255, 255})));
    testing::internal::CaptureStderr();
    RebuildWorld();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("art/Shotgun1.tga: images wider or taller than"),
              std::string::npos);
    DrawFrame();
    GLfloat depth = 0;
    glReadPixels(Width - 5, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_GT(depth, 0.9f) << "no quad where the gun would be";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
