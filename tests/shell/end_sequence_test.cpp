// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/end_sequence.h"

#include "common/game_flags.h"
#include "common/outside_gate.h"
#include "common/virtual_keys.h"
#include "common/random.h"
#include "game/player.h"
#include "game/shot.h"
#include "tests/game/fake_clock.h"
#include "tests/support/set_clock_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Trimmed(const char *text)
{
    const std::string line(text);
    return line.substr(line.find_first_not_of(' '));
}

TEST(CreditsLines, TellAWonOrALostGameFirst)
{
    const auto won = CreditsLines(true);
    const auto lost = CreditsLines(false);
    EXPECT_EQ(Trimmed(won[0].text), "Great Job!!!");
    EXPECT_EQ(Trimmed(won[1].text), "You can now overthrow the queen and save the world.");
    EXPECT_EQ(Trimmed(lost[0].text), "You Are Dead!!!");
    EXPECT_EQ(Trimmed(lost[1].text), "The Queen Reigns Over Your Family.");
    EXPECT_EQ(Trimmed(won[9].text), "Each other for hard work and dedication.");
    for (int i = 2; i < CreditsLineCount; ++i)
        EXPECT_STREQ(won[i].text, lost[i].text);
}

TEST(CreditsLines, SitAtTheirRowsInTheirColours)
{
    const int offsets[] = {0, 30, 90, 120, 150, 180, 210, 240, 270, 330};
    const auto lines = CreditsLines(true);
    for (int i = 0; i < CreditsLineCount; ++i) {
        EXPECT_EQ(lines[i].offset, offsets[i]);
        const SchemeColour c = lines[i].colour;
        const bool white = c.r == 1 && c.g == 1 && c.b == 1;
        const bool red = c.r == 1 && c.g == 0 && c.b == 0;
        const bool magenta = c.r == 1 && c.g == 0 && c.b == 1;
        const bool blue = c.r == 0 && c.g == 0 && c.b == 1;
        EXPECT_TRUE(i < 2 ? white : i == 2 ? red : i < 9 ? magenta : blue) << "line " << i;
        EXPECT_EQ(c.a, 1.0);
    }
}

// At 14 pixels a character, each line's middle falls near x = 512.
TEST(CreditsLines, AreCentredByTheirLeadingSpaces)
{
    for (bool won : {true, false})
        for (const CreditsLine &line : CreditsLines(won)) {
            const int length = static_cast<int>(std::strlen(line.text));
            const int lead = static_cast<int>(std::string(line.text).find_first_not_of(' '));
            const int visible = length - lead;
            const double middle = 14.0 * lead + (16 + 14 * (visible - 1)) / 2.0;
            EXPECT_NEAR(middle, 512, 7) << line.text;
        }
}

TEST(CreditsLines, AreDrawnAtTheLargestScaleUpToTheWantedOneAtWhichTheWidestFitsAcross)
{
    struct Case {
        bool won;
        Resolution view;
        int wanted;
        int scale;
    };
    // The widest line is 870 pixels across at scale 1 when won, 828 when lost.
    const Case cases[] = {
        {true, {1024, 768}, 1, 1},   {true, {1024, 768}, 2, 1},   {true, {640, 480}, 1, 1},
        {true, {1920, 1080}, 3, 2},  {true, {2560, 1440}, 2, 2},  {true, {3840, 2160}, 4, 4},
        {true, {1680, 1050}, 2, 1},  {false, {1680, 1050}, 2, 2}, {false, {3840, 2160}, 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CreditsScale(CreditsLines(c.won), c.view, c.wanted), c.scale)
            << c.view.width << "x" << c.view.height << " at " << c.wanted << (c.won ? " won" : " lost");
}

TEST(CreditsPacing, StepsOnePixelPerMoreThanTwoAndAHalfMilliseconds)
{
    FakeNow = 0;
    Stopwatch pace(FakeClock);
    int y = CreditsStartY;

    FakeNow = 2;
    StepCredits(pace, y);
    EXPECT_EQ(y, CreditsStartY) << "2 ms is not enough";
    FakeNow = 3;
    StepCredits(pace, y);
    EXPECT_EQ(y, CreditsStartY - 1);
    FakeNow = 100;  // a long pass still moves one pixel only
    StepCredits(pace, y);
    EXPECT_EQ(y, CreditsStartY - 2);

    int steps = 2;
    while (y > CreditsEndY) {
        FakeNow += 3;
        StepCredits(pace, y);
        ++steps;
    }
    EXPECT_EQ(steps, 1180);
}

struct TimedMessage {
    int pass;
    ws::WindowMessage message;
};

// The window system saying each message after the pass it names; nothing
// else comes from outside.
class ToldWorld final : public OutsideWorld {
public:
    explicit ToldWorld(std::vector<TimedMessage> told) : told_(std::move(told)) {}
    int pass = 0;

    std::uint32_t Clock() override { return 0; }
    std::int64_t Calendar() override { return 0; }
    bool PeekMessage(ws::WindowMessage &message) override
    {
        for (auto at = told_.begin(); at != told_.end(); ++at)
            if (at->pass <= pass) {
                message = at->message;
                told_.erase(at);
                return true;
            }
        return false;
    }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return false; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return 0; }
    bool StepsSteadily(StepPace, bool) override { return false; }

private:
    std::vector<TimedMessage> told_;
};

ws::WindowMessage Message(ws::WindowMessage::Kind kind, int key = 0)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.key = key;
    return message;
}

// The scroller takes no input from the player: Escape, keys and the mouse
// leave it to its end. The system's and the window's requests end it after
// the pass that finds them: a close (SIGTERM makes one), or the queue's Quit
// (a stopped playback gives it).
TEST(CreditsScroll, EndsOnlyOnACloseOrAQuit)
{
    using Kind = ws::WindowMessage::Kind;
    struct Case {
        const char *what;
        std::vector<TimedMessage> told;
        int passes;
    };
    const Case cases[] = {
        {"nothing", {}, 1181},
        {"Escape, keys, the mouse",
         {{5, Message(Kind::KeyDown, VkEscape)}, {6, Message(Kind::KeyUp, VkEscape)},
          {7, Message(Kind::MouseMove)}, {8, Message(Kind::LeftButtonDown)}},
         1181},
        {"a close request", {{40, Message(Kind::Close)}}, 40},
        {"a stopped playback's quit", {{2, Message(Kind::KeyDown, 'W')}, {300, Message(Kind::Quit)}}, 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ToldWorld world(c.told);
        const GateOpening opening(world);
        FakeNow = 0;
        Stopwatch pace(FakeClock);
        int lastRow = 0;
        const bool ended = ScrollCredits(pace, [&](int creditsY) {
            FakeNow += 3;
            ++world.pass;
            lastRow = creditsY;
        });
        EXPECT_EQ(world.pass, c.passes);
        EXPECT_EQ(ended, c.passes < 1181);
        EXPECT_EQ(lastRow, c.passes < 1181 ? CreditsStartY - c.passes + 1 : CreditsEndY);
    }
}

// The end text's stopwatch reads the game's clock: passes a millisecond
// apart scroll a pixel each 3 ms of the game's time, which a slowed game
// takes 1 / speed as long to reach. The 1180 pixels take that many passes,
// and one more for the pass after the last.
TEST(CreditsScroll, TakesLongerBySpeed)
{
    struct Case {
        int speed;
        std::uint32_t passes;
    };
    const Case cases[] = {{100, 1180 * 3 + 1}, {75, 1180 * 4 + 1}, {60, 1180 * 5 + 1}, {50, 1180 * 6 + 1}};
    for (const Case &c : cases) {
        SetClockWorld world;
        world.now = 1000;
        const GateOpening opening(world);
        GameClock clock(c.speed);
        const GameClockInUse inUse(clock);
        Stopwatch pace;
        ScrollCredits(pace, [&world](int) { ++world.now; });
        EXPECT_EQ(world.now - 1000, c.passes) << c.speed << " %";
    }
}

// A ball reaching the player and the winning point in the same frame: the
// game ends as a win, so the winning lines are the ones that scroll.
TEST(EndOfGame, AContactAndAWinInOneFrameShowTheWinningLines)
{
    GameObjectsFixture fixture;
    GameFlags &flags = fixture.flags;
    BallTable balls(fixture.random, FakeClock);
    Player player(FakeClock);
    Shot shot(FakeClock);
    for (int point = 0; point < 100; ++point)
        player.AddPoint(flags);

    balls[0].x = 0;  // at the eye
    balls[0].y = 6.5;
    balls[0].z = 0;
    balls[1].x = 0;  // straight ahead, where the shot is after 20 ms
    balls[1].y = 6.5;
    balls[1].z = -30;
    shot.Fire(player);

    FakeNow = 20;
    player.Advance(balls, flags);  // the frame's player step: contact
    EXPECT_TRUE(flags.GameOver);
    EXPECT_FALSE(flags.GameWon);
    shot.Update(player, balls, flags, fixture.random);  // the same frame's scene: the hit
    EXPECT_EQ(player.Score(), 101);
    EXPECT_TRUE(flags.GameWon);
    EXPECT_EQ(Trimmed(CreditsLines(flags.GameWon)[0].text), "Great Job!!!");
}

}  // namespace
