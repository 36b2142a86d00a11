// SPDX-License-Identifier: GPL-2.0-or-later
// The world's part of the game's step: what it moves, in which order, and
// what it leaves for the picture, which moves nothing itself.
#include "world/scene_step.h"

#include "game/player.h"
#include "game/shot.h"
#include "tests/game/fake_clock.h"
#include "world/gun_sway.h"
#include "world/height_grid.h"

#include <gtest/gtest.h>

namespace {

struct SceneStepTest : GameObjectsFixture, ::testing::Test {
    BallTable balls{random, FakeClock};
    Shot shot{FakeClock};
    Player player{FakeClock};
    SceneState scene;
};

}  // namespace

// A ball the shot hits is drawn where the hit found it, though the hit has
// already put it back beyond the far wall; a flight that ended in the step
// is drawn that once more, and not in the next step.
TEST_F(SceneStepTest, LeavesTheBallsAsTheyFlewAndTheShotAsItWasBeforeItsHits)
{
    Ball &flying = balls[0];
    flying.Launch(random);
    flying.launchSpeed = 5;
    flying.forwardSpeed = 10;
    Ball &target = balls[3];
    target.x = 0;
    target.y = 6.5;
    target.z = -780;  // where the shot is 0.52 s after leaving the eye
    shot.Fire(player);
    FakeNow = 520;

    StepScene(scene, balls, shot, player, flags, random);
    EXPECT_NEAR(flying.y, 63.25, 0.01);
    EXPECT_EQ(scene.balls[0].y, flying.y);
    EXPECT_EQ(scene.balls[0].z, flying.z);
    EXPECT_EQ(scene.balls[3].z, -780) << "drawn where the shot found it";
    EXPECT_EQ(target.z, -550) << "put back at the far side";
    EXPECT_TRUE(target.flying) << "and launched again";
    EXPECT_EQ(player.Score(), 1);
    EXPECT_TRUE(scene.shotShown);
    EXPECT_FALSE(shot.InFlight());

    FakeNow = 600;
    StepScene(scene, balls, shot, player, flags, random);
    EXPECT_FALSE(scene.shotShown);
    EXPECT_NEAR(shot.Z(), -780, 1e-9) << "a shot out of flight does not move";
}

// The dome and water turn from the scene's own angles, as the grids' own
// would: the turn before the wrap, the angle after it.
TEST_F(SceneStepTest, SwaysTheGunInStepsThePlayerWalkedAndTurnsTheGridsOnce)
{
    scene.domeAngle = 359.9;
    scene.waterAngle = -359.995;
    StepScene(scene, balls, shot, player, flags, random);
    EXPECT_EQ(scene.gun.GunOffsetX, 0.0);
    EXPECT_EQ(scene.domeTurn, 359.9 + 0.25);
    EXPECT_DOUBLE_EQ(scene.domeAngle, 359.9 + 0.25 - 360);
    EXPECT_EQ(scene.waterTurn, -359.995 - 0.01);
    EXPECT_DOUBLE_EQ(scene.waterAngle, -359.995 - 0.01 + 360);
    flags.WalkedThisFrame = true;
    StepScene(scene, balls, shot, player, flags, random);
    EXPECT_DOUBLE_EQ(scene.gun.GunOffsetX, -0.00035);
    EXPECT_DOUBLE_EQ(scene.gun.GunOffsetY, 0.0003);
    EXPECT_DOUBLE_EQ(scene.domeAngle, 359.9 + 0.5 - 360);
}

// The scene is tinted by the scheme as the step before left it, so a change
// of scheme tints the picture a step later than the text; the step after a
// window opened draws white, as the new context's own colour always did.
TEST_F(SceneStepTest, TintsThePictureWithTheSchemeOfTheStepBefore)
{
    struct Case {
        const char *what;
        int scheme;          // chosen before the step
        bool windowOpened;   // before the step
        int tintedBy;        // the scheme the picture is tinted by; -1: white
    };
    const Case cases[] = {
        {"the first step after the window opened", 2, true, -1},
        {"the step after", 2, false, 2},
        {"a change of scheme, in its own step", 0, false, 2},
        {"the step after the change", 0, false, 0},
        {"a window opened again", 0, true, -1},
        {"and the step after", 1, false, 0},
    };
    for (const Case &c : cases) {
        scene.scheme = c.scheme;
        if (c.windowOpened)
            WindowOpened(scene);
        StepScene(scene, balls, shot, player, flags, random);
        const SchemeColour expected = c.tintedBy < 0 ? WhiteTint : ColourScheme[c.tintedBy];
        EXPECT_EQ(scene.tint.r, expected.r) << c.what;
        EXPECT_EQ(scene.tint.b, expected.b) << c.what;
    }
}
