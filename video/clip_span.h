// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "video/video_timeline.h"

#include <cstdint>
#include <optional>

// The part of a whole video that a clip keeps, in the whole video's output
// frames and sample frames, so that the clip is an exact cut of it. Pure
// logic.
//
// Frames: those whose time k / rate falls from `fromMs` up to `toMs`. Sound:
// from the time of the clip's first frame up to that of the frame after its
// last, rather than from `fromMs` to `toMs`, so that picture and sound start
// together as they do in the whole video wherever the times fall between
// frames (each sample is the first at or after such a time, as 48 kHz does
// not divide every frame rate).
class ClipSpan {
public:
    // What a clip keeps of `count` frames or samples numbered from `start`
    // on: `keep` of them after the first `skip`.
    struct Part {
        std::int64_t skip = 0;
        std::int64_t keep = 0;
    };

    // No `toMs`: to the whole video's end.
    ClipSpan(const VideoTimeline &timeline, std::uint32_t fromMs, std::optional<std::uint32_t> toMs);

    Part Frames(std::int64_t start, std::int64_t count) const { return PartOf(start, count, firstFrame_, endFrame_); }
    Part Samples(std::int64_t start, std::int64_t count) const
    {
        return PartOf(start, count, firstSample_, endSample_);
    }
    // Whether every frame and sample of a clip with an end is among the
    // first `frames` and `samples` of the whole video; never for one without.
    bool CompleteWithin(std::int64_t frames, std::int64_t samples) const;

    std::int64_t FirstFrame() const { return firstFrame_; }
    // The frames kept of a whole video of `wholeFrames`.
    std::int64_t FramesOf(std::int64_t wholeFrames) const;

private:
    static Part PartOf(std::int64_t start, std::int64_t count, std::int64_t first, std::optional<std::int64_t> end);

    std::int64_t firstFrame_;
    std::optional<std::int64_t> endFrame_;  // past the last kept
    std::int64_t firstSample_;
    std::optional<std::int64_t> endSample_;
};
