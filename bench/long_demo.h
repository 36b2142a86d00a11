// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>

// A long demo made when the benchmark runs rather than kept in the
// repository: the game run in this process through its own run, a recorder
// in front of a fixed-step world (fixed_step_world.h) in which the scripted
// player (player_script.h) plays for `gameSeconds` of game time and then
// presses Escape. Drawn in a window of the resolution table's smallest row,
// the quickest to draw; the clock is the script's, so the demo is the same
// whatever the size. The working directory holds the art and sounds.

constexpr std::uint32_t LongDemoFrameMilliseconds = 16;

struct LongDemo {
    std::string problem;  // empty when the demo was written whole
    std::string summary;  // the run's summary line, as the recording ends with it
    double wallSeconds = 0;
};

// Writes the demo to `path`, where nothing may stand yet.
LongDemo MakeLongDemo(const std::string &path, std::uint32_t gameSeconds);
