#include "demo/frame_rates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

FrameRates RatesOf(std::vector<double> frameSeconds)
{
    FrameRates rates;
    rates.frames = frameSeconds.size();
    if (frameSeconds.empty())
        return rates;
    rates.seconds = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
    // Slowest first: a rate's percentile is a duration's from the other end.
    std::sort(frameSeconds.begin(), frameSeconds.end(), std::greater<double>());
    const std::size_t n = frameSeconds.size();
    const double middle = n % 2 == 1 ? frameSeconds[n / 2] : (frameSeconds[n / 2 - 1] + frameSeconds[n / 2]) / 2;
    // Nearest rank: the frame below which 5 % of the frames lie.
    const std::size_t fifth = static_cast<std::size_t>(std::ceil(0.05 * static_cast<double>(n))) - 1;
    rates.median = 1 / middle;
    rates.fifthPercentile = 1 / frameSeconds[fifth];
    rates.worst = 1 / frameSeconds.front();
    return rates;
}

std::string TimedemoLine(const FrameRates &rates)
{
    const double overall = rates.seconds > 0 ? static_cast<double>(rates.frames) / rates.seconds : 0;
    char line[200];
    std::snprintf(line, sizeof line,
                  "timedemo: %zu frames in %.3f s, %.1f fps; per frame: median %.1f fps, 5th percentile %.1f fps, "
                  "worst %.1f fps",
                  rates.frames, rates.seconds, overall, rates.median, rates.fifthPercentile, rates.worst);
    return line;
}
