// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/command_line.h"

#include <cstdint>
#include <string>

// What every playback of a clip (--from, --to) says, watched, timed or made
// a video, alike.

// Why a clip that reaches past the end of a demo of `wholeMs` is refused,
// naming the demo's length; empty when it does not.
std::string ClipProblem(const LaunchOptions &options, std::uint32_t wholeMs);

// Where a clip's run stopped, printed instead of the recording's summary.
std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs);
