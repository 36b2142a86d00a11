// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "bench/frame_times.h"

#include <string>
#include <vector>

// What the benchmark prints for one resolution: frame times pooled over the
// rounds, their ratios, and the comparison of the game's and the retained
// frame's pictures.

// One kind of frame over every round: all frame times pooled, and each
// round's median for the spread between rounds.
struct Pooled {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> thread;
    std::vector<double> roundMedians;

    void Add(const Intervals &round);
    double Lowest() const;
    double Highest() const;
};

// The load average over 1, 5 and 15 minutes, "13.75 13.19 12.36".
std::string LoadAverage();

// Median, 95th percentile and the rounds' spread of the wall clock, medians
// of the process's and the game thread's processor time.
void PrintRow(const char *name, const Pooled &times);
// The same measures of `a` divided by those of `b`.
void PrintRatio(const char *name, const Pooled &a, const Pooled &b);

// Two screenshots of the same size compared: the pixels that differ (-1 when
// either cannot be read) and the share of the first's pixels that are not
// black, which tells a drawn picture from an empty one.
struct PictureComparison {
    long different = -1;
    double drawnShare = 0;
};
PictureComparison ComparePictures(const std::string &first, const std::string &second);
void PrintPictureVerdict(const PictureComparison &pictures);
