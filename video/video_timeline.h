// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

// Where a game's pictures and sound fall in a video of a fixed frame rate.
// Times are the game's: milliseconds since its first clock reading. Pure
// logic, so tests set the times.
//
// Output frame k shows the picture last presented at or before k / rate
// seconds; frames before the first picture show the first. The sound holds,
// at any time, exactly the samples of the game time that has passed, so a
// sound started at game time t starts at sample t x sampleRate / 1000.
class VideoTimeline {
public:
    VideoTimeline(int frameRate, int sampleRate) : frameRate_(frameRate), sampleRate_(sampleRate) {}

    // A picture is presented at `gameMs`: how many output frames, not yet
    // counted, come before it (shown by the picture before it, or by it when
    // it is the first). Counts them.
    std::int64_t FramesBefore(std::uint32_t gameMs);
    // The run ended at `gameMs`: the output frames, not yet counted, that the
    // last picture fills to the video's end, one frame at the least in all.
    // Counts them.
    std::int64_t FramesToEnd(std::uint32_t gameMs);

    // Sample frames (one sample per channel), not yet counted, that game
    // time has reached by `gameMs`. Counts them.
    std::int64_t SamplesTo(std::uint32_t gameMs);

    // Output frames k with k / rate < gameMs / 1000, that is before gameMs.
    std::int64_t FramesStartingBefore(std::uint32_t gameMs) const;

    std::int64_t FramesCounted() const { return frames_; }
    std::int64_t SamplesCounted() const { return samples_; }
    int FrameRate() const { return frameRate_; }
    int SampleRate() const { return sampleRate_; }

private:

    int frameRate_;
    int sampleRate_;
    std::int64_t frames_ = 0;
    std::int64_t samples_ = 0;
};
