#pragma once
#include <chrono>
#include <vector>

// Summaries of measured durations (any unit; the result is in the same).

// The value below which `fraction` (0-1) of the values lie, by nearest rank:
// the smallest value with at least that share of values at or below it.
// 0 for no values.
double Percentile(std::vector<double> values, double fraction);

// The middle value (the mean of the two middle ones for an even count).
double Median(std::vector<double> values);

double Mean(const std::vector<double> &values);

// The intervals between consecutive time stamps (seconds), in milliseconds,
// leaving out the first `skipped` intervals.
using TimeStamp = std::chrono::steady_clock::time_point;
std::vector<double> IntervalsMs(const std::vector<TimeStamp> &stamps, int skipped);
