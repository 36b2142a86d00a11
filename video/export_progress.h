// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The lines a video's making shows on standard error. Pure logic: the
// caller tells the counts and times, and whether to show them at all.

struct ExportCounts {
    std::int64_t framesDone = 0;   // output frames encoded
    std::int64_t framesTotal = 0;  // output frames the whole video holds
    int frameRate = 60;
    double wallSeconds = 0;        // since the making began
};

// "frame 120/3000   4 %   1.85 x real time   0:27 left": redrawn in place
// on a terminal. Time left is "?" until a frame is done.
std::string ProgressLine(const ExportCounts &counts);

// "video: 49.87 s, 12.3 MB, 1.85 x real time; processor 1.82 x wall time:
// drawing 10.1 s, encoding 39.3 s" once the file is whole; the size is left
// out when it cannot be told (standard output).
struct FinishedCounts {
    std::int64_t frames = 0;
    int frameRate = 60;
    std::int64_t bytes = -1;
    double wallSeconds = 0;
    double drawingSeconds = 0;   // processor time of all but the encoding
    double encodingSeconds = 0;  // processor time of the encoders
};
std::string FinishedLine(const FinishedCounts &counts);

// "threads, processor seconds: drawing vantrel 20.1, llvmpipe-0 3.2;
// encoding vantrel-encode 25.0, vantrel-encode 4.1": each thread alive at
// the end of the making, with what it used, drawing first, each side's
// threads in the order given.
struct ThreadSeconds {
    std::string name;
    double seconds = 0;
    bool encoding = false;
};
std::string ThreadsLine(const std::vector<ThreadSeconds> &threads);
