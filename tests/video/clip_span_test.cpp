// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/clip_span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Whole = 2000000;  // frames or samples of the whole video, past any clip here

struct Case {
    int rate;
    std::uint32_t fromMs;
    std::optional<std::uint32_t> toMs;
    std::int64_t firstFrame, endFrame;    // kept: [first, end)
    std::int64_t firstSample, endSample;  // at 48 kHz
};

const Case Cases[] = {
    // Times on frame boundaries: 10.5 s is frame 252 and sample 504 000.
    {24, 10500, 20000, 252, 480, 504000, 960000},
    // Between frames: the frames from the first at or after each time, the
    // sound from those frames' times, not from the times given.
    {24, 10520, 20010, 253, 481, 506000, 962000},
    // 48 kHz does not divide 1/144 s: each sample is the first at or after its frame's time.
    {144, 10, 20, 2, 3, 667, 1000},
    {60, 1000, 1001, 60, 61, 48000, 48800},
    // No end: to the whole video's.
    {60, 0, std::nullopt, 0, Whole, 0, Whole},
    {30, 2500, std::nullopt, 75, Whole, 120000, Whole},
    // No frame's time falls between the two: nothing is kept.
    {24, 10510, 10520, 253, 253, 506000, 506000},
};

// The runs of numbers kept of [0, Whole) handed over in blocks of `block`,
// as [first, end) bounds, a run that follows on from the last joined to it.
std::vector<std::int64_t> KeptRuns(const ClipSpan &clip, bool samples, std::int64_t block)
{
    std::vector<std::int64_t> runs;
    for (std::int64_t start = 0; start < Whole; start += block) {
        const std::int64_t count = std::min(block, Whole - start);
        const ClipSpan::Part part = samples ? clip.Samples(start, count) : clip.Frames(start, count);
        if (part.keep == 0)
            continue;
        EXPECT_GE(part.skip, 0);
        EXPECT_LE(part.skip + part.keep, count);
        const std::int64_t first = start + part.skip;
        if (!runs.empty() && runs.back() == first)
            runs.back() = first + part.keep;
        else
            runs.insert(runs.end(), {first, first + part.keep});
    }
    return runs;
}

// [first, end) as KeptRuns gives it: nothing when empty.
std::vector<std::int64_t> Bounds(std::int64_t first, std::int64_t end)
{
    return first < end ? std::vector<std::int64_t>{first, end} : std::vector<std::int64_t>{};
}

// However the whole video comes in blocks, a clip keeps one unbroken run of
// its frames and of its samples, and exactly those of its span.
TEST(ClipSpan, KeepsTheFramesOfItsTimesAndTheSoundOfThoseFrames)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s from " << c.fromMs << " ms to "
                                        << (c.toMs ? std::to_string(*c.toMs) : "the end"));
        const VideoTimeline timeline(c.rate, 48000);
        const ClipSpan clip(timeline, c.fromMs, c.toMs);
        EXPECT_EQ(clip.FirstFrame(), c.firstFrame);
        EXPECT_EQ(clip.FramesOf(Whole), c.endFrame - c.firstFrame);
        for (const std::int64_t block : {std::int64_t{1}, std::int64_t{7}, std::int64_t{2001}, Whole}) {
            SCOPED_TRACE(block);
            EXPECT_EQ(KeptRuns(clip, false, block), Bounds(c.firstFrame, c.endFrame));
            EXPECT_EQ(KeptRuns(clip, true, block), Bounds(c.firstSample, c.endSample));
        }
    }
}

TEST(ClipSpan, IsCompleteOnceAllItsFramesAndSoundAreCounted)
{
    const VideoTimeline timeline(24, 48000);
    const ClipSpan clip(timeline, 10500, 20000);  // frames [252, 480), samples [504 000, 960 000)
    EXPECT_FALSE(clip.CompleteWithin(479, 960000));
    EXPECT_FALSE(clip.CompleteWithin(480, 959999));
    EXPECT_TRUE(clip.CompleteWithin(480, 960000));
    EXPECT_TRUE(clip.CompleteWithin(500, 999999));
    // Without an end, only the run's own end completes it.
    const ClipSpan toTheEnd(timeline, 10500, std::nullopt);
    EXPECT_FALSE(toTheEnd.CompleteWithin(Whole, Whole));
}

}  // namespace
