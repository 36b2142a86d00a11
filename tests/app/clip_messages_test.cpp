// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/clip_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ScreenshotFramesProblem, NamesTheFramesPastTheLastAndTheLast)
{
    struct Case {
        std::set<std::uint32_t> frames;
        std::size_t frameCount;
        std::string problem;  // empty: played
    };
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
