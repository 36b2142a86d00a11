// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/shot.h"

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/shot_actions.h"
#include "tests/game/fake_clock.h"

namespace {
struct ShotTest : GameObjectsFixture, ::testing::Test {
    Player player{FakeClock};
    BallTable balls{random, FakeClock};  // resting at y = 60, z = -550: clear of level shots
    Shot shot{FakeClock};

    void UpdateAt(std::uint32_t ms)
    {
        FakeNow = ms;
        shot.Update(player, balls, flags, random);
    }
};

void ExpectAt(const Shot &shot, double x, double y, double z)
{
    EXPECT_NEAR(shot.X(), x, 1e-3);
    EXPECT_NEAR(shot.Y(), y, 1e-3);
    EXPECT_NEAR(shot.Z(), z, 1e-3);
}
}  // namespace

TEST_F(ShotTest, FliesFromTheEyeAlongTheViewDirection)
{
    struct Case {
        double yaw, pitch;
        double dx, dy, dz;  // after 0.1 s
    };
    const Case cases[] = {
        {0, 0, 0, 0, -150},
        {90, 0, 150, 0, 0},
        {180, 0, 0, 0, 150},
        {270, 0, -150, 0, 0},
        {0, -30, 0, 75, -129.904},  // looking up
        {90, 2, 149.909, -5.235, 0},  // looking down
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Strafe(-20);  // eye at world x = 20
        p.Walk(10);     // and z = -10
        p.Turn(c.yaw);
        p.Look(c.pitch);
        Shot s(FakeClock);
        FakeNow = 1000;
        s.Fire(p);
        EXPECT_TRUE(s.InFlight());
        s.Update(p, balls, flags, random);
        ExpectAt(s, 20, 6.5, -10);
        FakeNow = 1100;
        s.Update(p, balls, flags, random);
        ExpectAt(s, 20 + c.dx, 6.5 + c.dy, -10 + c.dz);
        EXPECT_TRUE(s.InFlight()) << "yaw " << c.yaw << " pitch " << c.pitch;
    }
}

TEST_F(ShotTest, HeldFireRequestsTheGunshotEveryFrameButFiresOnlyWhenIdle)
{
    ActFire(shot, player);
    UpdateAt(100);
    player.Turn(90);  // turning and walking in flight do not steer the shot
    player.Walk(50);
    ActFire(shot, player);
    UpdateAt(200);
    ExpectAt(shot, 0, 6.5, -300);
    UpdateAt(344);  // beyond z = -515
    EXPECT_FALSE(shot.InFlight());

    FakeNow = 400;
    ActFire(shot, player);  // a new shot from the new eye and heading
    UpdateAt(500);
    ExpectAt(shot, 200, 6.5, 0);  // the eye walked to world x = 50
    EXPECT_EQ(sounds, (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(player.Score(), 0);
}

TEST_F(ShotTest, PitchChangedInFlightSlidesItAlongItsHorizontalPath)
{
    shot.Fire(player);
    UpdateAt(100);
    ExpectAt(shot, 0, 6.5, -150);
    player.Look(60);  // the height keeps the speed set at firing
    UpdateAt(100);
    ExpectAt(shot, 0, 6.5, -75);
}

TEST_F(ShotTest, LeavingTheArenaBoxEndsTheFlight)
{
    struct Case {
        double yaw, pitch;
        std::uint32_t lastInMs, firstOutMs;
    };
    const Case cases[] = {
        {0, 0, 343, 344},     // z < -515
        {180, 0, 343, 344},   // z > 515
        {90, 0, 343, 344},    // x > 515
        {270, 0, 343, 344},   // x < -515
        {0, -30, 391, 392},   // y > 300
        {0, 90, 4, 5},        // straight down from 6.5: y < 0
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Turn(c.yaw);
        p.Look(c.pitch);
        Shot s(FakeClock);
        FakeNow = 0;
        s.Fire(p);
        FakeNow = c.lastInMs;
        s.Update(p, balls, flags, random);
        EXPECT_TRUE(s.InFlight()) << "yaw " << c.yaw << " pitch " << c.pitch;
        FakeNow = c.firstOutMs;
        s.Update(p, balls, flags, random);
        EXPECT_FALSE(s.InFlight()) << "yaw " << c.yaw << " pitch " << c.pitch;
    }
    EXPECT_EQ(player.Score(), 0);
}

TEST_F(ShotTest, OneUpdateHitsEveryBallAtTheShotAndScoresEach)
{
    for (std::size_t i : {3u, 17u}) {
        balls[i].x = 2;
        balls[i].y = 10;
        balls[i].z = -145;
        balls[i].flying = true;
    }
    balls[18].x = 2;
    balls[18].y = 10;
    balls[18].z = -170;  // 20 beyond the shot: missed

    shot.Fire(player);
    UpdateAt(100);

    EXPECT_FALSE(shot.InFlight());
    EXPECT_EQ(player.Score(), 2);
    EXPECT_EQ(sounds, LaunchSounds(2));
    for (std::size_t i : {3u, 17u}) {
        EXPECT_TRUE(balls[i].flying);
        EXPECT_EQ(balls[i].y, 60.0);
        EXPECT_EQ(balls[i].z, -550.0);
    }
    EXPECT_EQ(balls[18].z, -170.0);
}

TEST_F(ShotTest, RestingBallsBeyondTheWallAreHitInTheUpdateThatEndsTheFlight)
{
    for (std::size_t i = 0; i < BallCount; ++i)
        balls[i].x = -400 + 20 * static_cast<double>(i);  // 20 apart: at most one under any x
    balls[6].x = balls[5].x;           // two balls resting on one spot
    player.Strafe(300);                // eye at world x = -300, under ball 5
    player.Look(-5.556);               // aimed at (-300, 60, -550)

    shot.Fire(player);
    UpdateAt(336);
    EXPECT_TRUE(shot.InFlight());
    EXPECT_GT(shot.Z(), -515);
    EXPECT_EQ(player.Score(), 0);

    UpdateAt(368);  // z = -549.4, beyond the arena box and inside both balls'
    EXPECT_LT(shot.Z(), -515);
    EXPECT_FALSE(shot.InFlight());
    EXPECT_EQ(player.Score(), 2);
    EXPECT_TRUE(balls[5].flying);
    EXPECT_TRUE(balls[6].flying);
    EXPECT_FALSE(balls[4].flying);
    EXPECT_EQ(sounds, LaunchSounds(2));
}
