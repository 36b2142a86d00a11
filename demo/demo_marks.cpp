// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/demo_marks.h"

#include <iterator>

// Finds marks by comparing the starts of neighbouring frames: Saw appends each new start to
// started_ and has Compare mark the frame before it, filling the sets that After and Before
// search. started_ also tells KnownBefore how far the marks reach.
DemoMarks::DemoMarks(std::uint32_t frames, std::optional<int> endScore) : frames_(frames), endScore_(endScore) {}

void DemoMarks::Compare(std::uint32_t frame, const MarkedGame &before, const MarkedGame &after)
{
    if (after.score > before.score)
        points_.insert(frame);
    if (after.song != before.song)
        songs_.insert(frame);
}

void DemoMarks::Saw(std::uint32_t frame, const MarkedGame &game)
{
    if (frame != started_.size() || frame >= frames_)
        return;
    if (frame > 0)
        Compare(frame - 1, started_.back(), game);
    started_.push_back(game);
    if (frame + 1 == frames_ && endScore_) {
        // No later start will come, so the end score stands in for one; the copied song means no
        // song mark arises here.
        MarkedGame ended = game;
        ended.score = *endScore_;
        Compare(frame, game, ended);
    }
}

std::uint32_t DemoMarks::KnownBefore() const
{
    const auto seen = static_cast<std::uint32_t>(started_.size());
    if (seen == frames_ && endScore_)
        return frames_;
    // With 5 of 10 frames seen this is 4: frame 4 still waits for frame 5 to start.
    return seen == 0 ? 0 : seen - 1;
}

std::optional<std::uint32_t> DemoMarks::After(MarkKind kind, std::uint32_t frame) const
{
    const std::set<std::uint32_t> &marks = Of(kind);
    const auto next = marks.upper_bound(frame);
    if (next == marks.end())
        return std::nullopt;
    return *next;
}

std::optional<std::uint32_t> DemoMarks::Before(MarkKind kind, std::uint32_t frame) const
{
    const std::set<std::uint32_t> &marks = Of(kind);
    const auto next = marks.lower_bound(frame);
    if (next == marks.begin())
        return std::nullopt;
    return *std::prev(next);
}
