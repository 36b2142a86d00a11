// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/command_line.h"
#include "demo/demo_timing.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What every playback of a part of a demo (a clip, --from and --to, or the
// frames --screenshots-at pictures) says, watched, timed or made a video,
// alike, when the demo is too short for it.

// Why a clip of the demo timed by `timing` is refused, the same for every
// run: one that reaches past its end (naming its length), or a --to that
// leaves nothing to play (naming where its first frame starts); empty when
// the clip plays.
std::string ClipProblem(const LaunchOptions &options, const DemoTiming &timing);

// Why --screenshots-at frames a demo of `frameCount` frames never reaches are
// refused, naming them and its last frame; empty when it reaches them all.
std::string ScreenshotFramesProblem(const LaunchOptions &options, std::size_t frameCount);

// Where a clip's run stopped, printed instead of the recording's summary.
std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs);
