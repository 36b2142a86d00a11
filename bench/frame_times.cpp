// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/frame_times.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Joins seconds and nanoseconds: 2 s and 500,000,000 ns give 2500 ms.
double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

TimeStamp Now()
{
    // Each clock counts from its own start, so only differences between two stamps mean anything.
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Intervals IntervalsOf(const std::vector<TimeStamp> &stamps, int skipped)
{
    Intervals intervals;
    // Five stamps with one interval skipped start at index 2 and give three intervals; too few
    // stamps give none. `skipped` must not be negative.
    for (std::size_t i = static_cast<std::size_t>(skipped) + 1; i < stamps.size(); ++i) {
        intervals.wallMs.push_back(stamps[i].wallMs - stamps[i - 1].wallMs);
        intervals.cpuMs.push_back(stamps[i].cpuMs - stamps[i - 1].cpuMs);
        intervals.threadMs.push_back(stamps[i].threadMs - stamps[i - 1].threadMs);
    }
    return intervals;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    // Sorts the function's own copy, so the caller's times stay in frame order.
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    // Ranks count from 1: ten values at 0.95 give rank 10, index 9. A fraction of 0 gives rank 0,
    // which must not be lowered below index 0.
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    // The values 1, 2, 4 and 9 give 3.
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

double Mean(const std::vector<double> &values)
{
    if (values.empty())
        return 0.0;
    // Starting from 0.0 keeps the sum a double; an integer 0 would drop the fractions.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}
