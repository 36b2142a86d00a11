// SPDX-License-Identifier: GPL-2.0-or-later
#include "video/export_progress.h"
#include "video/video_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VideoKindFor, ChoosesByExtensionAndRefusesTheRest)
{
    struct Case {
        const char *name;
        const char *container;  // null: refused
        const char *video;
        const char *audio;
    };
    // The extension is the last one of the last path component, in either case:
    // "dir.mkv/Game.WEBM" is WebM. A name that is nothing but an extension is refused, and "-"
    // counts only when it stands alone.
    const Case cases[] = {
        {"game.webm", "webm", "libvpx-vp9", "libopus"},
        {"dir.mkv/Game.WEBM", "webm", "libvpx-vp9", "libopus"},
        {"edit.mkv", "matroska", "ffv1", "flac"},
        {"/tmp/x.MP4", "mp4", "libx264", "aac"},
        {"-", "matroska", "ffv1", "flac"},
        {"game.avi", nullptr, nullptr, nullptr},
        {"game.webm.part", nullptr, nullptr, nullptr},
        {"webm", nullptr, nullptr, nullptr},
        {".mkv", nullptr, nullptr, nullptr},
        {"dir/.mp4", nullptr, nullptr, nullptr},
        {"--", nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto kind = VideoKindFor(c.name);
        // ASSERT leaves the whole test on a mismatch, so the lines below never dereference an
        // empty kind.
        ASSERT_EQ(kind.has_value(), c.container != nullptr);
        if (!kind)
            continue;
        // STREQ compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(kind->container, c.container);
        EXPECT_STREQ(kind->videoEncoder, c.video);
        EXPECT_STREQ(kind->audioEncoder, c.audio);
    }
    EXPECT_EQ(VideoKindList(), ".webm, .mkv, .mp4, or - (Matroska on standard output)");
}

TEST(ExportProgress, TellsFramesPercentSpeedAndTimeLeft)
{
    ExportCounts counts;
    counts.framesTotal = 3000;
    counts.frameRate = 60;
    // With no frame done and no time passed there is nothing to divide by, so speed and time left
    // show as question marks.
    EXPECT_EQ(ProgressLine(counts), "frame 0/3000   0 %   ? x real time   ? left");
    counts.framesDone = 600;  // 10 s of video in 5 s: twice real time, 20 s for the 2400 left
    counts.wallSeconds = 5;
    EXPECT_EQ(ProgressLine(counts), "frame 600/3000   20 %   2.00 x real time   0:20 left");
    // 3000 frames at 60 a second are 50 s of video, made in 100 s: 0.50 x real time.
    counts.framesDone = 3000;
    counts.wallSeconds = 100;
    EXPECT_EQ(ProgressLine(counts), "frame 3000/3000   100 %   0.50 x real time   0:00 left");
    FinishedCounts finished;
    finished.frames = 2992;
    finished.bytes = 12345678;
    finished.wallSeconds = 20;
    finished.drawingSeconds = 14.04;
    finished.encodingSeconds = 22;
    // 2992 frames / 60 = 49.87 s, and / 20 s of wall time = 2.49. Processor time is (14.04 + 22) /
    // 20 = 1.80. Megabytes are decimal: 12345678 bytes give 12.3.
    EXPECT_EQ(FinishedLine(finished),
              "video: 49.87 s, 12.3 MB, 2.49 x real time; processor 1.80 x wall time: drawing 14.0 s, encoding 22.0 s");
    finished.frames = 60;
    // A negative count means the size is not known, and the line leaves it out.
    finished.bytes = -1;  // standard output
    finished.wallSeconds = 0.5;
    finished.drawingSeconds = 0.5;
    // 0.25 is exact in binary, a tie that rounds to the even digit and prints as 0.2.
    finished.encodingSeconds = 0.25;
    EXPECT_EQ(FinishedLine(finished),
              "video: 1.00 s, 2.00 x real time; processor 1.50 x wall time: drawing 0.5 s, encoding 0.2 s");
}

}  // namespace

// Drawing's threads first, then encoding's, whatever order they came in.
TEST(ExportProgress, ListsEachThreadOnItsSide)
{
    // "vantrel" stands on both sides: the flag decides where a thread is listed, not its name, and
    // equal names are not added together.
    const std::vector<ThreadSeconds> threads = {
        {"vantrel", 20.06, false}, {"vantrel-encode", 25.0, true}, {"llvmpipe-0", 3.24, false}, {"vantrel", 4.1, true}};
    EXPECT_EQ(ThreadsLine(threads),
              "threads, processor seconds: drawing vantrel 20.1, llvmpipe-0 3.2; encoding vantrel-encode 25.0, vantrel 4.1");
    // With no threads both headings remain, without trailing spaces.
    EXPECT_EQ(ThreadsLine({}), "threads, processor seconds: drawing; encoding");
}
