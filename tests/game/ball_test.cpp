// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/ball.h"

#include <gtest/gtest.h>

#include "tests/game/fake_clock.h"

namespace {
// Tests of the ball's draws, flight, relaunch and hit box, run on a clock set by hand and a
// generator with known values, so exact results can be expected. A launch fixes the start time and
// speeds; each update then places the ball by the time elapsed since. The inherited fixture
// records requested sounds, which shows whether a launch took place. Building a ball and launching
// it both use up generator values, so tests that predict draws reset the generator just
// beforehand.
struct BallTest : GameObjectsFixture, ::testing::Test {
    // Launches at FakeNow, then replaces the drawn speeds with chosen ones.
    void LaunchWith(Ball &ball, double launchSpeed, double forwardSpeed)
    {
        // Launch must come first, as it draws both speeds and would overwrite the chosen ones.
        // verticalSpeed keeps its drawn value.
        ball.Launch(random);
        ball.launchSpeed = launchSpeed;
        ball.forwardSpeed = forwardSpeed;
    }
    void UpdateAt(Ball &ball, std::uint32_t ms)
    {
        FakeNow = ms;
        ball.Update(random);
    }
};
}  // namespace

TEST_F(BallTest, FirstRestingRowFollowsTheTerrainsDrawsFromSeedOne)
{
    // Uses up 2500 values, so the table's first ball gets value 2501; each ball then takes one
    // value, for x.
    for (int i = 0; i < 2500; ++i)
        random.Below(40);
    const BallTable table(random, FakeClock);

    // Values 2501-2540 of the generator from state 1, each mod 1000, minus 500.
    const double expected[BallCount] = {
        151, -391, -313, -417, -415, -110, -250, 186,  255,  -119,
        -372, 2,   -223, 362,  -76,  65,   372,  332,  385,  -72,
        146, 389,  -22,  383,  425,  -235, -240, -455, 278,  321,
        355, 20,   427,  273,  -366, -249, 175,  -164, -166, -499};
    for (std::size_t i = 0; i < BallCount; ++i) {
        EXPECT_EQ(table[i].x, expected[i]) << "ball " << i;
        EXPECT_EQ(table[i].y, 60.0);
        EXPECT_EQ(table[i].z, -550.0);
        EXPECT_FALSE(table[i].flying);
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(BallTest, LaunchDrawsLaunchSpeedThenForwardSpeedAndKeepsPosition)
{
    Ball ball(random, FakeClock);
    ball.y = 33;
    ball.z = 44;
    const double x = ball.x;
    // Reset after construction, which has already drawn x. 41 gives launch speed 41 % 9 + 5 = 10,
    // and 18467 gives forward speed 17 + 10 = 27.
    random = RandomGenerator(1);  // next values 41 and 18467
    FakeNow = 500;
    ball.Launch(random);

    EXPECT_TRUE(ball.flying);
    EXPECT_EQ(ball.launchSpeed, 41 % 9 + 5);
    EXPECT_EQ(ball.verticalSpeed, 41 % 9 + 5);
    EXPECT_EQ(ball.forwardSpeed, 18467 % 150 + 10);
    EXPECT_EQ(sounds, LaunchSounds(1));
    EXPECT_EQ(ball.x, x);
    EXPECT_EQ(ball.y, 33.0);
    EXPECT_EQ(ball.z, 44.0);

    ball.Update(random);  // t = 0: the start of the arc
    EXPECT_EQ(ball.y, 60.0);
    EXPECT_EQ(ball.z, -550.0);
    EXPECT_EQ(ball.x, x);
}

TEST_F(BallTest, ArcMatchesTheWorkedValues)
{
    struct Case {
        double launchSpeed, forwardSpeed;
        std::uint32_t ms;
        double y, z;
    };
    const Case cases[] = {
        {5, 10, 520, 63.25, -537.0},     // peak of the slowest launch
        {13, 10, 1352, 117.13, -516.2},  // peak of the fastest
        {5, 10, 2900, -4.81, -477.5},    // about to pass -5
        {13, 159, 3329, -4.94, 773.28},  // the fastest, far past the player
        {5, 10, 1040, 60.0, -524.0},     // back at the launch height
    };
    for (const Case &c : cases) {
        // The previous case left the clock at its own end time; without this reset the second
        // flight would last 1352 - 520 = 832 ms.
        FakeNow = 0;
        Ball ball(random, FakeClock);
        LaunchWith(ball, c.launchSpeed, c.forwardSpeed);
        UpdateAt(ball, c.ms);
        EXPECT_TRUE(ball.flying);
        EXPECT_NEAR(ball.y, c.y, 0.01) << "L=" << c.launchSpeed << " t=" << c.ms;
        EXPECT_NEAR(ball.z, c.z, 0.01) << "F=" << c.forwardSpeed << " t=" << c.ms;
    }
}

TEST_F(BallTest, PeakHeightIsAMaximum)
{
    Ball ball(random, FakeClock);
    LaunchWith(ball, 5, 10);
    UpdateAt(ball, 520);
    const double peak = ball.y;
    // The clock steps back from 520 to 480 here, which works because the position follows from the
    // elapsed time, not from the previous update.
    for (std::uint32_t ms : {480u, 500u, 540u, 560u}) {
        UpdateAt(ball, ms);
        EXPECT_LT(ball.y, peak) << ms;
    }
}

TEST_F(BallTest, DropsBelowMinusFiveIntoARelaunchFromTheFarSide)
{
    Ball ball(random, FakeClock);
    LaunchWith(ball, 5, 10);
    sounds.clear();
    // Relaunching draws x before the speeds: x = -459, launch speed 8 + 5 = 13, forward speed 34 +
    // 10 = 44.
    random = RandomGenerator(1);  // next: x from 41, launch speed from 18467, forward from 6334
    UpdateAt(ball, 2904);

    EXPECT_TRUE(ball.flying);
    EXPECT_EQ(ball.x, 41 % 1000 - 500);
    EXPECT_EQ(ball.y, 60.0);
    EXPECT_EQ(ball.z, -550.0);
    EXPECT_EQ(ball.launchSpeed, 18467 % 9 + 5);
    EXPECT_EQ(ball.forwardSpeed, 6334 % 150 + 10);
    EXPECT_EQ(sounds, LaunchSounds(1));

    // One second into the new arc, z is -550 + 2.5 * 44 = -440.
    UpdateAt(ball, 3904);  // the new arc counts from the relaunch
    EXPECT_NEAR(ball.z, -550 + 2.5 * ball.forwardSpeed, 1e-9);
}

TEST_F(BallTest, ExactlyMinusFiveIsNotRelaunched)
{
    Ball ball(random, FakeClock);
    // This launch speed lands the arc on -5 exactly at t = 3 s.
    LaunchWith(ball, 10.151132283671117, 10);
    sounds.clear();
    UpdateAt(ball, 3000);
    // Compared exactly, and fatal on failure, since the checks below mean nothing unless the ball
    // sits right on the limit.
    ASSERT_EQ(ball.y, -5.0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(ball.z, -550 + 2.5 * 10 * 3.0);

    UpdateAt(ball, 3001);
    EXPECT_EQ(ball.y, 60.0);
    EXPECT_EQ(sounds, LaunchSounds(1));
}

TEST_F(BallTest, HitTestIsAStrictBoxOfHalfSizeFifteen)
{
    Ball ball(random, FakeClock);  // resting balls can be hit too
    ball.x = 100;
    ball.y = 60;
    ball.z = -550;
    struct Case {
        double dx, dy, dz;
        bool hit;
    };
    // The second case lies about 26 from the centre yet hits, so this is a box, not a sphere; the
    // last misses on z alone.
    const Case cases[] = {
        {0, 0, 0, true},
        {14.999, -14.999, 14.999, true},
        {15, 0, 0, false},  {-15, 0, 0, false},
        {0, 15, 0, false},  {0, -15, 0, false},
        {0, 0, 15, false},  {0, 0, -15, false},
        {10, 10, 20, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ball.HitTest(100 + c.dx, 60 + c.dy, -550 + c.dz), c.hit)
            << c.dx << ", " << c.dy << ", " << c.dz;
}
