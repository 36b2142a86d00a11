// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/frame_rates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

// Sums up the durations of single frames as rates and words them as the timedemo line. RatesOf
// works on two orders: a sorted copy for the median and percentile, and a list of frame indices,
// which keeps track of which frames were slow. A rate is 1 over a duration, so every duration must
// be above 0.
FrameRates RatesOf(const std::vector<double> &frameSeconds, std::size_t firstFrame)
{
    FrameRates rates;
    rates.frames = frameSeconds.size();
    rates.firstFrame = firstFrame;
    if (frameSeconds.empty())
        return rates;
    rates.seconds = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
    // Slowest first: a rate's percentile is a duration's from the other end.
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end(), std::greater<double>());
    const std::size_t n = sorted.size();
    const double middle = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    // Nearest rank: the frame below which 5 % of the frames lie.
    const std::size_t fifth = static_cast<std::size_t>(std::ceil(0.05 * static_cast<double>(n))) - 1;
    rates.median = 1 / middle;
    // With 30 frames, ceil(1.5) - 1 = 1 picks the second slowest; with a single frame the index is
    // 0, so it stays in range.
    rates.fifthPercentile = 1 / sorted[fifth];

    // Indices into frameSeconds from 1 on, which leaves out the first frame timed; n is at least 1
    // here, so n - 1 cannot wrap.
    std::vector<std::size_t> later(n - 1);
    std::iota(later.begin(), later.end(), std::size_t{1});
    const std::size_t listed = std::min(SlowestListed, later.size());
    // Ties keep the earlier frame first.
    std::partial_sort(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(listed), later.end(),
                      [&](std::size_t a, std::size_t b) {
                          return frameSeconds[a] > frameSeconds[b] || (frameSeconds[a] == frameSeconds[b] && a < b);
                      });
    // Nothing is listed when only one frame was timed, and worst then stays 0.
    if (listed != 0)
        rates.worst = 1 / frameSeconds[later.front()];
    // Indices become the demo's numbers: with firstFrame 100, index 3 is listed as 103.
    for (std::size_t i = 0; i < listed; ++i)
        rates.slowest.push_back(firstFrame + later[i]);
    return rates;
}

std::string TimedemoLine(const FrameRates &rates)
{
    if (rates.frames == 0)
        return "timedemo: no frame timed: it takes two frames shown to time the first";
    const double overall = rates.seconds > 0 ? static_cast<double>(rates.frames) / rates.seconds : 0;
    char line[220];
    std::snprintf(line, sizeof line,
                  "timedemo: %zu frames in %.3f s, %.1f fps; per frame: median %.1f fps, 5th percentile %.1f fps, "
                  "worst %.1f fps leaving out frame %zu; slowest frames after it:",
                  rates.frames, rates.seconds, overall, rates.median, rates.fifthPercentile, rates.worst,
                  rates.firstFrame);
    std::string text = line;
    for (std::size_t i = 0; i < rates.slowest.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(rates.slowest[i]);
    if (rates.slowest.empty())
        text += " none";
    return text;
}
