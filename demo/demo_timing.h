// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// When things happen in a demo, in game time: milliseconds since its first
// clock reading. Read from bytes CheckDemo accepted (of a cut one, its
// playable part).
struct DemoTiming {
    std::uint32_t gameMilliseconds = 0;  // the last reading's
    // For each frame (0 the first), the last reading before the next frame
    // starts (for the last frame, the last of all): the time its picture is
    // presented at, as far as the clock tells.
    std::vector<std::uint32_t> framePresented;
    // For each frame, the last reading before it started: the time the
    // sounds it starts begin at.
    std::vector<std::uint32_t> frameStarted;
    // The score its summary holds; none for a demo cut short.
    std::optional<std::int32_t> endScore;
};

DemoTiming TimingOf(const std::uint8_t *bytes, std::size_t size);
