// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures between steady steps: the camera, the grids and the gun between
// the last two steps, the balls and the shot at the frame's own time.
#include "world/scene_picture.h"

#include "game/player.h"
#include "game/shot.h"
#include "tests/game/fake_clock.h"
#include "world/world_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ScenePictureTest : GameObjectsFixture, ::testing::Test {
    BallTable balls{random, FakeClock};
    Shot shot{FakeClock};
    Player player{FakeClock};
    SceneState scene;
    GameClock clock;  // the objects' FakeClock reads the game's time

    ScenePicture At(double fraction, std::uint32_t reading = 0) const
    {
        return PictureBetweenSteps(scene, balls, shot, player, StepMoment{fraction, reading}, clock);
    }
};

}  // namespace

TEST_F(ScenePictureTest, CameraLiesBetweenTheLastTwoStepsTheShortWayRound)
{
    player.Turn(0.5);
    StepScene(scene, balls, shot, player, flags, random);
    player.Walk(2);
    player.Turn(-1);  // below 0: yaw 359, a turn of 1.5 to the left
    StepScene(scene, balls, shot, player, flags, random);
    const struct {
        double fraction;
        double z;
        double yaw;
    } cases[] = {{0, 0, 0.5}, {0.5, 1, 359.75}, {0.75, 1.5, 359.375}, {1.5, 3, 358.25}};
    for (const auto &c : cases) {
        const CameraPose camera = At(c.fraction).camera;
        EXPECT_NEAR(camera.z, c.z, 1e-3) << "at " << c.fraction;
        EXPECT_DOUBLE_EQ(std::fmod(camera.yaw, 360), c.yaw) << "at " << c.fraction;
    }
    // The mouse turns the camera at once, not a step later.
    player.Turn(10);
    EXPECT_DOUBLE_EQ(At(0.5).camera.yaw, 369.75);
}

TEST_F(ScenePictureTest, GridsAndGunAreDrawnBetweenTheirSteps)
{
    flags.WalkedThisFrame = true;
    StepScene(scene, balls, shot, player, flags, random);
    StepScene(scene, balls, shot, player, flags, random);
    const ScenePicture picture = At(0.25);
    EXPECT_DOUBLE_EQ(picture.domeTurn, scene.domeTurn - 0.75 * CloudDome.Spin());
    EXPECT_DOUBLE_EQ(picture.domeTurn - picture.domeAngle, scene.domeTurn - scene.domeAngle);
    EXPECT_DOUBLE_EQ(picture.waterTurn, scene.waterTurn - 0.75 * Water.Spin());
    ASSERT_NE(scene.gun.GunOffsetX, scene.gunBefore.GunOffsetX);
    EXPECT_DOUBLE_EQ(picture.gun.GunOffsetX,
                     scene.gunBefore.GunOffsetX + 0.25 * (scene.gun.GunOffsetX - scene.gunBefore.GunOffsetX));
    EXPECT_DOUBLE_EQ(picture.gun.GunOffsetY,
                     scene.gunBefore.GunOffsetY + 0.25 * (scene.gun.GunOffsetY - scene.gunBefore.GunOffsetY));
}

// The flights read the frame's own time; a reading older than the last step
// shows them as that step left them, never back in time.
TEST_F(ScenePictureTest, BallsAndShotFlyOnToTheFramesTime)
{
    Ball &ball = balls[0];
    ball.Launch(random);
    shot.Fire(player);
    FakeNow = 100;
    StepScene(scene, balls, shot, player, flags, random);
    const ScenePicture later = At(0.5, 150);
    Ball on = ball;
    FakeNow = 150;
    on.Update(random);
    EXPECT_DOUBLE_EQ(later.balls[0].y, on.y);
    EXPECT_DOUBLE_EQ(later.balls[0].z, on.z);
    EXPECT_EQ(later.balls[1].z, balls[1].z) << "a ball at rest stays there";
    ASSERT_TRUE(later.shot);
    EXPECT_DOUBLE_EQ(later.shot->z, -1500 * 0.15);

    const ScenePicture older = At(0.5, 60);
    EXPECT_DOUBLE_EQ(older.balls[0].z, ball.z);
    ASSERT_TRUE(older.shot);
    EXPECT_DOUBLE_EQ(older.shot->z, shot.Z());

    // A game at 60 % that started at the gate's 0 is at 150 of its own time
    // at the gate's 250.
    clock = GameClock(60);
    clock.Reading(0);
    const ScenePicture slowed = At(0.5, 250);
    EXPECT_DOUBLE_EQ(slowed.balls[0].z, later.balls[0].z);
    ASSERT_TRUE(slowed.shot);
    EXPECT_DOUBLE_EQ(slowed.shot->z, later.shot->z);
}

TEST_F(ScenePictureTest, ShotShowsOnlyInFlight)
{
    StepScene(scene, balls, shot, player, flags, random);
    EXPECT_FALSE(At(0.5).shot);
    shot.Fire(player);
    FakeNow = 400;  // past the far side of the arena box
    StepScene(scene, balls, shot, player, flags, random);
    ASSERT_TRUE(scene.shotShown) << "one step draws the flight that ended in it";
    EXPECT_FALSE(At(0.5, 400).shot) << "pictures between steps show only a shot in flight";
}
