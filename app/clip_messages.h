// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/command_line.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What every playback of a part of a demo (a clip, --from and --to, or the
// frames --screenshots-at pictures) says, watched, timed or made a video,
// alike, when the demo is too short for it.

// Why a clip that reaches past the end of a demo of `wholeMs` is refused,
// naming the demo's length; empty when it does not.
std::string ClipProblem(const LaunchOptions &options, std::uint32_t wholeMs);

// Why --screenshots-at frames a demo of `frameCount` frames never reaches are
// refused, naming them and its last frame; empty when it reaches them all.
std::string ScreenshotFramesProblem(const LaunchOptions &options, std::size_t frameCount);

// Where a clip's run stopped, printed instead of the recording's summary.
std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs);
