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
    seconds.push_back(0.025);  // now two in twenty-one: the 5th percentile is the second slowest
    EXPECT_DOUBLE_EQ(RatesOf(seconds).fifthPercentile, 40);
    EXPECT_EQ(TimedemoLine(rates),
              "timedemo: 20 frames in 0.250 s, 80.0 fps; per frame: median 100.0 fps, 5th percentile 20.0 fps, "
              "worst 20.0 fps");
}

TEST(FrameRates, NoFramesGiveNoRates)
{
    const FrameRates rates = RatesOf({});
    EXPECT_EQ(rates.frames, 0u);
    EXPECT_EQ(TimedemoLine(rates), "timedemo: 0 frames in 0.000 s, 0.0 fps; per frame: median 0.0 fps, 5th "
                                   "percentile 0.0 fps, worst 0.0 fps");
}

}  // namespace
