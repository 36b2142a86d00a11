// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/video_timeline.h"

#include <algorithm>

// Turns game times into the frames and samples still owed: each counting call works out the whole
// total for its time and takes off what was counted before, so rounding errors never add up.
std::int64_t VideoTimeline::FramesStartingBefore(std::uint32_t gameMs) const
{
    // k x 1000 < gameMs x rate, in whole numbers so no frame slips by rounding.
    const std::int64_t scaled = std::int64_t{gameMs} * frameRate_;
    // Rounds up: at 60 frames a second, 50 ms gives 3 frames and 51 ms gives 4.
    return (scaled + 999) / 1000;
}

std::int64_t VideoTimeline::FramesBefore(std::uint32_t gameMs)
{
    const std::int64_t due = std::max<std::int64_t>(FramesStartingBefore(gameMs) - frames_, 0);
    frames_ += due;
    return due;
}

std::int64_t VideoTimeline::FramesToEnd(std::uint32_t gameMs)
{
    const std::int64_t total = std::max<std::int64_t>(FramesStartingBefore(gameMs), 1);
    const std::int64_t due = std::max<std::int64_t>(total - frames_, 0);
    frames_ += due;
    return due;
}

std::int64_t VideoTimeline::SamplesTo(std::uint32_t gameMs)
{
    const std::int64_t reached = std::int64_t{gameMs} * sampleRate_ / 1000;
    const std::int64_t due = std::max<std::int64_t>(reached - samples_, 0);
    samples_ += due;
    return due;
}
