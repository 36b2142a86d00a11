// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/player.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/random.h"
#include "game/player_actions.h"
#include "tests/game/fake_clock.h"

namespace {
// Drives a Player through its direct calls and through the key actions, and checks position,
// heading, tilt, jump, score and the end-of-game flags. The coordinates it reports are the
// translation given to the world, so they are the eye's own with the sign turned: an eye at height
// 6.5 reads as Y = -6.5. Turning, tilting and walking take effect at once, while Advance handles
// what belongs to a frame: the jump arc, contact with a ball, then the arena bounds. Time comes
// from FakeNow, which has to be set before the Advance that should see it.
constexpr double Degree = 3.14159 / 180;  // the game's own degree

// The fixture base is constructed before the members, so `random` already exists when the ball
// table takes it.
struct PlayerTest : GameObjectsFixture, ::testing::Test {
    Player player{FakeClock};
    BallTable balls{random, FakeClock};  // all resting at z = -550, far from the eye

    // Runs one frame at an absolute clock reading in milliseconds, not after a delay.
    void AdvanceAt(std::uint32_t ms)
    {
        FakeNow = ms;
        player.Advance(balls, flags);
    }
    double EyeHeight() const { return -player.Y(); }
};
}  // namespace

TEST_F(PlayerTest, StartsAtEyeHeightLookingAlongMinusZ)
{
    EXPECT_EQ(player.X(), 0.0);
    EXPECT_EQ(player.Y(), -6.5);
    EXPECT_EQ(player.Z(), 0.0);
    EXPECT_EQ(player.Score(), 0);
    ActForward(player, flags);
    EXPECT_DOUBLE_EQ(player.Z(), 1.0);  // the eye went to world z = -1
}

TEST_F(PlayerTest, TurnWrapsBelowZeroTo359AndNeverAtTheTop)
{
    // A result below zero is replaced by 359, not raised by 360: 0.5 - 1 = -0.5 gives 359, where
    // adding 360 would give 359.5. There is no wrap at the top, so 360 + 45 stays 405.
    struct Case {
        double first, second, yaw;
    };
    const Case cases[] = {
        {0.5, -1, 359},  // not 359.5
        {0, -0.25, 359},
        {359, 1, 360},
        {360, 45, 405},
        {10, -10, 0},
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Turn(c.first);
        p.Turn(c.second);
        EXPECT_EQ(p.Yaw(), c.yaw) << c.first << " then " << c.second;
    }
}

TEST_F(PlayerTest, LookStopsAtPlusMinusNinety)
{
    // The limit applies in each call, not only when the pitch is read: 200 is cut to 90 first, so
    // the following -10 gives 80. With a late cut, 190 would still read as 90.
    struct Case {
        double first, second, pitch;
    };
    const Case cases[] = {
        {-89.5, -1, -90}, {-90, -1, -90}, {-200, 0, -90},
        {89.5, 1, 90},    {90, 1, 90},    {200, -10, 80},
        {30, -50, -20},
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Look(c.first);
        p.Look(c.second);
        EXPECT_DOUBLE_EQ(p.PitchRadians(), c.pitch * Degree) << c.first << " then " << c.second;
    }
}

TEST_F(PlayerTest, WalkAndStrafeFollowTheHeadingInTheGamesDegrees)
{
    struct Case {
        double yaw;
        void (*move)(Player &, double);
        double d, x, z;
    };
    // Lambdas without captures convert to the plain function pointer that Case::move holds.
    const auto walk = [](Player &p, double d) { p.Walk(d); };
    const auto strafe = [](Player &p, double d) { p.Strafe(d); };
    // 90 of the game's degrees is 1.570795 rad, a little short of a right
    // angle: cos leaves 1.3268e-6 behind where pi/180 would leave ~6e-17.
    const Case cases[] = {
        {0, walk, 1, 0, 1},
        {0, walk, -1, 0, -1},
        {0, strafe, 1, 1, 0},
        {90, walk, 1, -1, 1.3267949e-6},
        {90, strafe, 1, 1.3267949e-6, 1},
        {180, walk, 2, -5.3071796e-6, -2},
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Turn(c.yaw);
        c.move(p, c.d);
        // The tolerance lies far below the 1.3e-6 left by the short degree, so a change to pi/180
        // would fail here. The sine at 90 misses 1 by only about 9e-13 and passes.
        EXPECT_NEAR(p.X(), c.x, 1e-10) << "yaw " << c.yaw;
        EXPECT_NEAR(p.Z(), c.z, 1e-10) << "yaw " << c.yaw;
    }
}

TEST_F(PlayerTest, MovementActionsMoveTurnAndTiltOneStepPerRun)
{
    struct Case {
        const char *name;
        void (*act)(Player &, GameFlags &);
        double x, z, yaw, pitch;
        bool walked;
    };
    // Strafing left gives x = +1 because the world shifts right as the eye goes to -1. Turning
    // left from 0 reaches 359 through the wrap. The turn and tilt actions take only a player, so
    // lambdas adapt them to the common signature.
    const Case cases[] = {
        {"forward", ActForward, 0, 1, 0, 0, true},
        {"back", ActBack, 0, -1, 0, 0, true},
        {"strafe left", ActStrafeLeft, 1, 0, 0, 0, true},
        {"strafe right", ActStrafeRight, -1, 0, 0, 0, true},
        {"turn left", [](Player &p, GameFlags &) { ActTurnLeft(p); }, 0, 0, 359, 0, false},
        {"turn right", [](Player &p, GameFlags &) { ActTurnRight(p); }, 0, 0, 1, 0, false},
        {"look up", [](Player &p, GameFlags &) { ActLookUp(p); }, 0, 0, 0, -1, false},
        {"look down", [](Player &p, GameFlags &) { ActLookDown(p); }, 0, 0, 0, 1, false},
    };
    for (const Case &c : cases) {
        // The flags outlive each case: without this reset the turn cases would still see the true
        // left by the strafes.
        flags.WalkedThisFrame = false;
        Player p(FakeClock);
        c.act(p, flags);
        EXPECT_DOUBLE_EQ(p.X(), c.x) << c.name;
        EXPECT_DOUBLE_EQ(p.Z(), c.z) << c.name;
        EXPECT_EQ(p.Y(), -6.5) << c.name;
        EXPECT_EQ(p.Yaw(), c.yaw) << c.name;
        EXPECT_DOUBLE_EQ(p.PitchRadians(), c.pitch * Degree) << c.name;
        EXPECT_EQ(flags.WalkedThisFrame, c.walked) << c.name;
    }
    EXPECT_TRUE(sounds.empty());
}

TEST_F(PlayerTest, JumpPeaksNearNineteenAndLandsAfterAboutOneSecond)
{
    FakeNow = 1000;
    ActJump(player);
    EXPECT_TRUE(player.Jumping());
    EXPECT_EQ(sounds, std::vector<int>{10});

    // No time has passed since take-off, so the eye is at standing height, yet this must not count
    // as a landing or the arc would end here.
    AdvanceAt(1000);
    EXPECT_EQ(EyeHeight(), 6.5);
    // The expected heights fit 6.5 + 50t - 49.033t²: at t = 0.51 that is 6.5 + 25.5 - 12.7535 =
    // 19.2465.
    AdvanceAt(1510);
    EXPECT_NEAR(EyeHeight(), 19.2465, 1e-4);  // the peak, 19.2467, is at 0.5099 s
    player.Jump();  // in the air: ignored, no sound, arc not restarted
    // Had the second Jump restarted the arc at 1510, the eye would be near its peak again now, not
    // almost down.
    AdvanceAt(2019);
    EXPECT_NEAR(EyeHeight(), 6.536, 0.001);
    EXPECT_TRUE(player.Jumping());
    EXPECT_EQ(sounds, std::vector<int>{10});

    AdvanceAt(2020);  // the arc would put the eye at 6.486: landed
    EXPECT_FALSE(player.Jumping());
    EXPECT_EQ(player.Y(), -6.5);
    EXPECT_EQ(sounds, (std::vector<int>{10, 11}));

    // Further frames on the ground must not repeat the landing sound.
    AdvanceAt(2500);
    AdvanceAt(3000);
    EXPECT_EQ(player.Y(), -6.5);
    EXPECT_EQ(sounds, (std::vector<int>{10, 11}));

    player.Jump();  // standing again: the next take-off works
    EXPECT_EQ(sounds, (std::vector<int>{10, 11, 10}));
}

TEST_F(PlayerTest, ArenaBoundsHoldTheTranslationWithin499)
{
    struct Case {
        double strafe, walk, x, z;
    };
    const Case cases[] = {
        {600, 0, 499, 0},
        {-600, 0, -499, 0},
        {0, 499, 0, 499},
        {0, -499.5, 0, -499},
        {-498, 498, -498, 498},
    };
    for (const Case &c : cases) {
        Player p(FakeClock);
        p.Strafe(c.strafe);
        p.Walk(c.walk);
        // Walking and strafing can go past the bounds; the position is pulled back only here.
        p.Advance(balls, flags);
        EXPECT_EQ(p.X(), c.x);
        EXPECT_EQ(p.Z(), c.z);
        EXPECT_EQ(p.Y(), -6.5);
    }
}

TEST_F(PlayerTest, BallWithinFifteenOfTheEyeEndsTheGameAsALoss)
{
    // The reach is measured on each axis by itself, not as a distance: at height 21.4 the ball is
    // 3, 14.9 and 10 away, about 18.2 in a straight line, and still touches.
    struct Case {
        double ballY;
        bool contact;
    };
    // The eye is at height 6.5: contact for ball heights -8.5 to 21.5, exclusive.
    const Case cases[] = {{21.5, false}, {21.4, true}, {6.5, true}, {-8.4, true}, {-8.5, false}};
    for (const Case &c : cases) {
        // GameOver set by a touching case would otherwise carry over and spoil the last one.
        flags = GameFlags{};
        BallTable table(random, FakeClock);
        table[39].x = 3;
        table[39].y = c.ballY;
        table[39].z = -10;
        player.Advance(table, flags);
        EXPECT_EQ(flags.GameOver, c.contact) << "ball at height " << c.ballY;
        EXPECT_FALSE(flags.GameWon);
    }
}

TEST_F(PlayerTest, ContactIsTestedBeforeTheBoundsPullTheEyeBack)
{
    // Strafing 520 puts the eye at world x = -520, inside the box of a ball at
    // x = -525 (-540 to -510); the bound then pulls it back to -499, outside.
    balls[7].x = -525;
    // Height and z match the eye's, so x alone decides: 5 away before the bound, 26 after it.
    balls[7].y = 6.5;
    balls[7].z = 0;
    player.Strafe(520);
    player.Advance(balls, flags);
    EXPECT_TRUE(flags.GameOver);
    EXPECT_EQ(player.X(), 499.0);
}

TEST_F(PlayerTest, TheHundredAndFirstPointWins)
{
    // The win needs more than 100 points, so exactly 100 must leave both flags down.
    for (int i = 0; i < 100; ++i)
        player.AddPoint(flags);
    EXPECT_EQ(player.Score(), 100);
    EXPECT_FALSE(flags.GameOver);
    EXPECT_FALSE(flags.GameWon);

    player.AddPoint(flags);
    EXPECT_EQ(player.Score(), 101);
    EXPECT_TRUE(flags.GameOver);
    EXPECT_TRUE(flags.GameWon);
}

TEST_F(PlayerTest, DrawScorePrintsTheLabelThenTheUnpaddedNumber)
{
    using Call = std::tuple<int, int, int, std::string>;
    // 123 runs past the winning score, so this also shows that points go on counting after the
    // game is won.
    for (int points : {0, 7, 123}) {
        Player p(FakeClock);
        for (int i = 0; i < points; ++i)
            p.AddPoint(flags);
        std::vector<Call> calls;
        // Storing the text as a std::string makes the comparison one of contents and keeps it
        // valid after the callback returns.
        p.DrawScore([&](int x, int y, int set, const char *text) { calls.emplace_back(x, y, set, text); });
        EXPECT_EQ(calls, (std::vector<Call>{{0, 10, 1, "Score: "}, {90, 10, 1, std::to_string(points)}}));
    }
}
