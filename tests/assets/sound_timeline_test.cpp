// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_timeline.h"

#include <gtest/gtest.h>

namespace {

// Slot 3: a one-second sound at 22050 frames a second.
SoundTimeline OneSecondInSlot3()
{
    SoundTimeline timeline;
    timeline.SetLength(3, 22050, 22050);
    return timeline;
}

TEST(SoundTimeline, ASoundStandsWhereItsStartAndTheClockPutIt)
{
    struct Case {
        const char *what;
        bool looping;
        std::uint32_t start;
        std::uint32_t now;
        bool playing;
        double frame;
    };
    const Case cases[] = {
        {"at its start", false, 1000, 1000, true, 0},
        {"half through", false, 1000, 1500, true, 11025},
        {"just before its end", false, 1000, 1999, true, 22027.95},
        {"ended", false, 1000, 2000, false, 0},
        {"looping, on its third time", true, 1000, 3250, true, 5512.5},
        {"across the clock's wrap", false, 4294967000u, 204, true, 11025},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SoundTimeline timeline = OneSecondInSlot3();
        timeline.Start(3, c.start, c.looping);
        EXPECT_EQ(timeline.PlayingAt(3, c.now), c.playing);
        if (c.playing) {
            EXPECT_NEAR(timeline.FrameAt(3, c.now), c.frame, 1e-6);
        }
    }
}

TEST(SoundTimeline, StoppedUnloadedAndOutOfRangeSlotsAreSilent)
{
    SoundTimeline timeline = OneSecondInSlot3();
    timeline.Start(3, 0, true);
    timeline.Stop(3);
    EXPECT_FALSE(timeline.PlayingAt(3, 10));
    timeline.Start(4, 0, true);  // no sound was loaded there
    EXPECT_FALSE(timeline.PlayingAt(4, 10));
    timeline.Start(64, 0, true);
    EXPECT_FALSE(timeline.PlayingAt(64, 10));
}

// The story starts at start-up, before the game first reads its clock: it
// started at that first reading, as a video's sound does.
TEST(SoundTimeline, ASoundStartedBeforeTheClockStartsAtItsFirstReading)
{
    SoundTimeline timeline = OneSecondInSlot3();
    timeline.Start(3, std::nullopt, false);
    timeline.FirstReading(70000);
    timeline.FirstReading(70900);  // only the first counts
    EXPECT_TRUE(timeline.PlayingAt(3, 70500));
    EXPECT_NEAR(timeline.FrameAt(3, 70500), 11025, 1e-6);
    EXPECT_FALSE(timeline.PlayingAt(3, 71000));
}

}  // namespace
