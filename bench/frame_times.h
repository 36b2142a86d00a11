// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <vector>

// Frame times and their summaries.

// A moment by three clocks, in milliseconds: the wall clock, the processor
// time the whole process has used (all its threads, the renderer's too), and
// that of the calling thread alone (the game's own: its logic and its GL
// calls, without the renderer's threads). Processor time is less disturbed by
// other work on a shared machine.
struct TimeStamp {
    double wallMs;
    double cpuMs;
    double threadMs;
};
TimeStamp Now();

// The intervals between consecutive stamps, by each clock, leaving out the
// first `skipped` intervals.
struct Intervals {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> threadMs;
};
Intervals IntervalsOf(const std::vector<TimeStamp> &stamps, int skipped);

// The value below which `fraction` (0-1) of the values lie, by nearest rank:
// the smallest value with at least that share of values at or below it.
// 0 for no values.
double Percentile(std::vector<double> values, double fraction);

// The middle value (the mean of the two middle ones for an even count).
double Median(std::vector<double> values);

double Mean(const std::vector<double> &values);
