// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_summary.h"
#include "demo/frame_rates.h"

#include <gtest/gtest.h>

namespace {

TEST(SummaryLine, TellsScoreEndingFramesAndGameTime)
{
    EXPECT_EQ(SummaryLine({12, Ending::Lost, 1834, 61034}), "demo: score 12, lost, 1834 frames, game time 61.034 s");
    EXPECT_EQ(SummaryLine({101, Ending::Won, 1, 5}), "demo: score 101, won, 1 frames, game time 0.005 s");
    EXPECT_EQ(SummaryLine({0, Ending::Quit, 0, 0}), "demo: score 0, quit, 0 frames, game time 0.000 s");
}

TEST(FrameRates, MedianFifthPercentileAndWorstOfSingleFrames)
{
    // Twenty frames: eighteen of 10 ms, one of 20 ms, one of 50 ms.
    std::vector<double> seconds(18, 0.010);
    seconds.insert(seconds.begin() + 5, 0.050);
    seconds.push_back(0.020);
    const FrameRates rates = RatesOf(seconds);
    EXPECT_EQ(rates.frames, 20u);
    EXPECT_NEAR(rates.seconds, 0.250, 1e-12);
    EXPECT_DOUBLE_EQ(rates.median, 100);
    EXPECT_DOUBLE_EQ(rates.fifthPercentile, 20);  // one frame in twenty is the slowest
    EXPECT_DOUBLE_EQ(rates.worst, 20);
    EXPECT_EQ(rates.slowest, (std::vector<std::size_t>{5, 19, 1, 2, 3}));  // equal times: the earlier first
    seconds.push_back(0.025);  // now two in twenty-one: the 5th percentile is the second slowest
    EXPECT_DOUBLE_EQ(RatesOf(seconds).fifthPercentile, 40);
    EXPECT_EQ(TimedemoLine(rates),
              "timedemo: 20 frames in 0.250 s, 80.0 fps; per frame: median 100.0 fps, 5th percentile 20.0 fps, "
              "worst 20.0 fps leaving out frame 0; slowest frames after it: 5, 19, 1, 2, 3");
}

// The first frame compiles the renderer's code: it counts in the median and
// the percentile, but neither in the worst frame nor among the slowest.
TEST(FrameRates, TheFirstFrameIsLeftOutOfTheWorstAndTheSlowest)
{
    const std::vector<double> seconds = {0.500, 0.010, 0.040, 0.010, 0.020, 0.010, 0.030, 0.010};
    const FrameRates rates = RatesOf(seconds);
    EXPECT_DOUBLE_EQ(rates.worst, 25);
    EXPECT_EQ(rates.slowest, (std::vector<std::size_t>{2, 6, 4, 1, 3}));
    EXPECT_DOUBLE_EQ(rates.fifthPercentile, 2);  // nearest rank of eight frames: the slowest, the first
    EXPECT_DOUBLE_EQ(rates.median, 1 / 0.015);

    const struct {
        std::vector<double> seconds;
        double worst;
        std::vector<std::size_t> slowest;
    } few[] = {
        {{0.5}, 0, {}},
        {{0.5, 0.01}, 100, {1}},
        {{0.5, 0.02, 0.01}, 50, {1, 2}},
    };
    for (const auto &c : few) {
        SCOPED_TRACE(c.seconds.size());
        EXPECT_DOUBLE_EQ(RatesOf(c.seconds).worst, c.worst);
        EXPECT_EQ(RatesOf(c.seconds).slowest, c.slowest);
    }
    EXPECT_EQ(TimedemoLine(RatesOf({0.5})),
              "timedemo: 1 frames in 0.500 s, 2.0 fps; per frame: median 2.0 fps, 5th percentile 2.0 fps, "
              "worst 0.0 fps leaving out frame 0; slowest frames after it: none");
}

// A clip's frames are told by the demo's numbers, the ones --screenshots-at
// takes: the first timed is the clip's first shown.
TEST(FrameRates, FramesAreNumberedFromTheDemosStart)
{
    const std::vector<double> seconds = {0.500, 0.010, 0.040, 0.010, 0.020, 0.010, 0.030, 0.010};
    const struct {
        std::size_t firstFrame;
        std::vector<std::size_t> slowest;
        const char *leftOut;
    } cases[] = {
        {0, {2, 6, 4, 1, 3}, "leaving out frame 0;"},
        {98, {100, 104, 102, 99, 101}, "leaving out frame 98;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstFrame);
        const FrameRates rates = RatesOf(seconds, c.firstFrame);
        EXPECT_EQ(rates.slowest, c.slowest);
        EXPECT_DOUBLE_EQ(rates.worst, 25);
        EXPECT_NE(TimedemoLine(rates).find(c.leftOut), std::string::npos) << TimedemoLine(rates);
    }
}

TEST(FrameRates, NoFrameTimedIsToldSo)
{
    const FrameRates rates = RatesOf({}, 98);
    EXPECT_EQ(rates.frames, 0u);
    EXPECT_TRUE(rates.slowest.empty());
    EXPECT_EQ(TimedemoLine(rates), "timedemo: no frame timed: it takes two frames shown to time the first");
}

}  // namespace
