// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_marks.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::set<std::uint32_t>;

// Each frame's step as it changes the game: frame 3 scores, frame 5 starts
// a game (its first song takes over), frame 7 scores twice and frame 8
// steps to the next song.
MarkedGame AfterStep(std::uint32_t frame, MarkedGame game)
{
    if (frame == 3)
        game.score += 1;
    if (frame == 7)
        game.score += 2;
    if (frame == 5)
        game.song = 8;
    if (frame == 8)
        game.song = 9;
    return game;
}

TEST(DemoMarks, AFramesMarkIsWhereItsStepChangedTheGameKnownOnceTheNextFrameStarts)
{
    DemoMarks marks(10, 3);
    MarkedGame game;
    std::vector<MarkedGame> started;
    for (std::uint32_t frame = 0; frame < 6; ++frame) {
        started.push_back(game);
        marks.Saw(frame, game);
        game = AfterStep(frame, game);
    }
    EXPECT_EQ(marks.KnownBefore(), 5u);
    EXPECT_EQ(marks.Of(MarkKind::Point), (Frames{3}));
    EXPECT_EQ(marks.Of(MarkKind::Song), Frames{}) << "frame 5's step is not known before frame 6 starts";
    // Back to frame 2 and on again: the frames start as they did.
    marks.Saw(2, started[2]);
    marks.Saw(9, game);  // out of order: ignored
    EXPECT_EQ(marks.KnownBefore(), 5u);
    for (std::uint32_t frame = 6; frame < 10; ++frame) {
        marks.Saw(frame, game);
        game = AfterStep(frame, game);
    }
    EXPECT_TRUE(marks.Complete());
    EXPECT_EQ(marks.Of(MarkKind::Point), (Frames{3, 7})) << "two points in one frame are one mark";
    EXPECT_EQ(marks.Of(MarkKind::Song), (Frames{5, 8}));
    EXPECT_EQ(marks.After(MarkKind::Point, 3), 7u);
    EXPECT_EQ(marks.After(MarkKind::Point, 7), std::nullopt);
    EXPECT_EQ(marks.Before(MarkKind::Song, 8), 5u);
    EXPECT_EQ(marks.Before(MarkKind::Song, 5), std::nullopt);
}

// Nothing starts after the last frame: the score the demo ended with tells
// of its step, and a demo cut short never tells.
TEST(DemoMarks, TheLastFramesPointComesFromTheScoreTheDemoEndedWith)
{
    struct Case {
        std::optional<int> endScore;
        Frames points;
        bool complete;
    };
    const Case cases[] = {{1, {3}, true}, {0, {}, true}, {std::nullopt, {}, false}};
    for (const Case &c : cases) {
        DemoMarks marks(4, c.endScore);
        for (std::uint32_t frame = 0; frame < 4; ++frame)
            marks.Saw(frame, MarkedGame{});
        EXPECT_EQ(marks.Of(MarkKind::Point), c.points);
        EXPECT_EQ(marks.Complete(), c.complete);
        EXPECT_EQ(marks.KnownBefore(), c.complete ? 4u : 3u);
    }
}

}  // namespace
