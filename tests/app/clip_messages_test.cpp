// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/clip_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// Every run refuses the same clips with the same words: past the end, or a
// --to at or before the first frame, where the run would stop before
// showing anything.
TEST(ClipProblem, PastTheEndOrNothingToPlay)
{
    // A run of 49.858 seconds whose first frame starts at 198 ms; the messages below round these
    // two times.
    DemoTiming timing;
    timing.gameMilliseconds = 49858;
    timing.frameStarted = {198, 230, 262, 10010, 49800};
    struct Case {
        std::optional<std::uint32_t> from;
        std::optional<std::uint32_t> to;
        std::string problem;  // empty: played
    };
    // Times are rounded to as few decimals as tell the two apart: 49858 and 49900 are both 0:49.9,
    // so two decimals give 0:49.86 and 0:49.90, while 49858 and 49859 need three. Equal times, as
    // with a --to of 198, stay at one decimal. The first playable --to is 199, one past the first
    // frame's start.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ""},
        {10000, 12000, ""},
        {std::nullopt, 199, ""},  // frame 0 starts before it
        {0, 49858, ""},           // to the very end
        {50000, std::nullopt, "is 0:49.9 long: --from 0:50.0 is past its end"},
        {49900, std::nullopt, "is 0:49.86 long: --from 0:49.90 is past its end"},  // both 0:49.9
        {std::nullopt, 49859, "is 0:49.858 long: --to 0:49.859 is past its end"},
        {std::nullopt, 1, "starts its first frame at 0:00.2: --to 0:00.0 leaves nothing to play"},
        {std::nullopt, 198, "starts its first frame at 0:00.2: --to 0:00.2 leaves nothing to play"},
        {std::nullopt, 150, "starts its first frame at 0:00.20: --to 0:00.15 leaves nothing to play"},
        {100, 180, "starts its first frame at 0:00.20: --to 0:00.18 leaves nothing to play"},
    };
    for (const Case &c : cases) {
        // An empty trace marks one of the cases that should play.
        SCOPED_TRACE(c.problem);
        LaunchOptions options;
        options.clipFromMs = c.from;
        options.clipToMs = c.to;
        EXPECT_EQ(ClipProblem(options, timing), c.problem);
    }
}

TEST(ScreenshotFramesProblem, NamesTheFramesPastTheLastAndTheLast)
{
    struct Case {
        std::set<std::uint32_t> frames;
        std::size_t frameCount;
        std::string problem;  // empty: played
    };
    // Frames count from 0, so 388 frames end at 387 and 388 is the first one refused. Frames
    // within the demo are left out of the message, and one or several past the end change its
    // wording. A demo of no frames has no last frame to name and gets words of its own.
    const Case cases[] = {
        {{}, 388, ""},
        {{0, 150, 387}, 388, ""},
        {{388}, 388, "ends at frame 387: --screenshots-at frame 388 is past its end"},
        {{0, 387, 388, 4294967295u}, 388, "ends at frame 387: --screenshots-at frames 388,4294967295 are past its end"},
        {{0}, 1, ""},
        {{0}, 0, "holds no frame: --screenshots-at frame 0 is past its end"},
    };
    for (const Case &c : cases) {
        LaunchOptions options;
        options.screenshotFrames = c.frames;
        EXPECT_EQ(ScreenshotFramesProblem(options, c.frameCount), c.problem) << c.frameCount << " frames";
    }
}

}  // namespace
