// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What a timed playback reports: how many frames it ran in how many seconds,
// and the rates of single frames.
struct FrameRates {
    std::size_t frames = 0;   // frames timed
    double seconds = 0;       // their summed durations
    double median = 0;        // frames per second of the median frame
    double fifthPercentile = 0;  // 95 % of the frames ran at least this fast
    // The slowest frame's rate, the first timed left out: its draw compiles
    // the renderer's code, a cost no later frame pays. 0 with fewer than two
    // frames.
    double worst = 0;
    // The demo's number of the first frame timed (0 = the demo's first): a
    // clip's first shown.
    std::size_t firstFrame = 0;
    // The demo's numbers of the slowest frames after the first timed, slowest
    // first, at most SlowestListed: the frames to replay (or picture with
    // --screenshots-at) to find a hitch.
    std::vector<std::size_t> slowest;
};

constexpr std::size_t SlowestListed = 5;

// Rates from the durations of single frames in seconds (each above 0), in
// the order the frames ran, one after the other from the demo's frame
// `firstFrame`.
FrameRates RatesOf(const std::vector<double> &frameSeconds, std::size_t firstFrame = 0);

// "timedemo: 1833 frames in 30.512 s, 60.1 fps; per frame: median 61.0 fps,
// 5th percentile 48.2 fps, worst 21.7 fps leaving out frame 0; slowest frames
// after it: 912, 40, 1201, 13, 77", or, with no frame timed, a line that says
// so (a frame is timed to the start of the next shown).
std::string TimedemoLine(const FrameRates &rates);
