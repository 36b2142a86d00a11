// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "bench/demo_frames.h"
#include "bench/frame_report.h"

#include <cstdint>
#include <string>
#include <vector>

// Real play drawn both ways: frames of a demo as the game drew them, against
// the retained frame drawn from the state each of those frames reached.

struct FrameComparison {
    std::uint32_t frame;  // 0 = the demo's first
    PictureComparison pictures;
};

// Plays `demo` as `play` says, in `folder` (the working directory while it
// plays: the game's screenshots land there), and compares every `every`-th
// frame of play (0, every, 2 x every, ...; frames before the first new game
// and the frame a game ends in are not play). `problem` tells whether the
// playback kept in step with the demo.
std::vector<FrameComparison> CompareDemoFrames(const PlayableDemo &demo, DemoPlay play,
                                               std::uint32_t every, const std::string &folder, std::string &problem);
