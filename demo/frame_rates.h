#pragma once
#include <string>
#include <vector>

// What a timed playback reports: how many frames it ran in how many seconds,
// and the rates of single frames.
struct FrameRates {
    std::size_t frames = 0;   // frames timed
    double seconds = 0;       // their summed durations
    double median = 0;        // frames per second of the median frame
    double fifthPercentile = 0;  // 95 % of the frames ran at least this fast
    double worst = 0;         // the slowest frame's rate
};

// Rates from the durations of single frames in seconds (each above 0).
FrameRates RatesOf(std::vector<double> frameSeconds);

// "timedemo: 1833 frames in 30.512 s, 60.1 fps; per frame: median 61.0 fps,
// 5th percentile 48.2 fps, worst 21.7 fps"
std::string TimedemoLine(const FrameRates &rates);
