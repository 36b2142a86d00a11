// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/clip_span.h"

#include <algorithm>

namespace {

// The first sample at or after output frame `frame`'s time.
std::int64_t SampleAtFrame(const VideoTimeline &timeline, std::int64_t frame)
{
    // Integer ceiling, for frames of zero or more. At 48000 Hz and 144 frames a second, frame 1
    // falls at sample 333.3, and (48000 + 143) / 144 gives 334.
    const std::int64_t scaled = frame * timeline.SampleRate();
    return (scaled + timeline.FrameRate() - 1) / timeline.FrameRate();
}

}  // namespace

ClipSpan::ClipSpan(const VideoTimeline &timeline, std::uint32_t fromMs, std::optional<std::uint32_t> toMs)
    : firstFrame_(timeline.FramesStartingBefore(fromMs)), firstSample_(SampleAtFrame(timeline, firstFrame_))
{
    if (toMs) {
        endFrame_ = timeline.FramesStartingBefore(*toMs);
        endSample_ = SampleAtFrame(timeline, *endFrame_);
    }
}

ClipSpan::Part ClipSpan::PartOf(std::int64_t start, std::int64_t count, std::int64_t first,
                                std::optional<std::int64_t> end)
{
    // Intersects the run [start, start + count) with the kept range [first, end). With start 100,
    // count 10, first 104 and end 108, this gives skip 4 and keep 4.
    const std::int64_t from = std::max(start, first);
    const std::int64_t to = end ? std::min(start + count, *end) : start + count;
    if (from >= to)
        return {};
    return {from - start, to - from};
}

bool ClipSpan::CompleteWithin(std::int64_t frames, std::int64_t samples) const
{
    // The constructor sets both ends or neither, so testing `endFrame_` also covers reading
    // `endSample_`.
    return endFrame_ && frames >= *endFrame_ && samples >= *endSample_;
}

std::int64_t ClipSpan::FramesOf(std::int64_t wholeFrames) const
{
    return PartOf(0, wholeFrames, firstFrame_, endFrame_).keep;
}
