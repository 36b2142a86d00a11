// SPDX-License-Identifier: GPL-2.0-or-later
#include "common/stop_signals.h"
#include "video/encoder_thread.h"
#include "video/video_encoder.h"

#include "tests/assets/test_files.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

VideoShape SmallShape(const char *name)
{
    VideoShape shape;
    shape.kind = *VideoKindFor(name);
    shape.width = 32;
    shape.height = 24;
    shape.frameRate = 24;
    return shape;
}

// FFmpeg's allocations fail above `bytes` until the object goes.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes) { av_max_alloc(bytes); }
    ~AllocationLimit() { av_max_alloc(INT_MAX); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;
};

// Whatever allocation fails first, opening tells it and nothing crashes: at
// every limit from nothing works to everything does, for each kind.
TEST(VideoEncoder, OpeningWithoutMemoryFailsInWords)
{
    av_log_set_level(AV_LOG_QUIET);  // hundreds of "Out of memory"
    for (const char *name : {"clip.mkv", "clip.webm", "clip.mp4"}) {
        SCOPED_TRACE(name);
        bool failedSmall = false;
        bool openedLarge = false;
        for (std::size_t limit = 64; limit <= (std::size_t{16} << 20); limit += limit / 8) {
            TempDir folder;
            VideoFile file;
            bool refused = false;
            ASSERT_EQ(file.Open(folder.Path() + "/" + name, refused), "");
            VideoEncoder encoder;
            std::string problem;
            {
                const AllocationLimit allocations(limit);
                problem = encoder.Open(SmallShape(name), file);
            }
            EXPECT_EQ(problem, encoder.Problem());
            failedSmall = failedSmall || (limit == 64 && !problem.empty());
            openedLarge = problem.empty();
        }
        EXPECT_TRUE(failedSmall);
        EXPECT_TRUE(openedLarge);
    }
}

// A failure on the encoder's thread reaches the feeding thread through the
// thread's own Problem while it still runs, and finishing reports it.
TEST(EncoderThread, TellsTheEncodersFailureWhileRunning)
{
    TempDir folder;
    VideoFile file;
    bool refused = false;
    ASSERT_EQ(file.Open(folder.Path() + "/clip.mkv", refused), "");
    VideoEncoder encoder;
    ASSERT_EQ(encoder.Open(SmallShape("clip.mkv"), file), "");
    EncoderThread thread(encoder, 2);
    // No picture has no sides: it cannot be converted.
    auto nothing = std::make_shared<Picture>();
    ASSERT_TRUE(thread.AddPicture(nothing, 1));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (thread.Problem().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(thread.Problem(), "the picture cannot be converted");
    EXPECT_FALSE(thread.AddSamples({}));
    EXPECT_FALSE(thread.Finish());
    EXPECT_EQ(thread.Problem(), "the picture cannot be converted");
}

// A picture that stands for a billion frames, as a clock that steps hours
// makes: dropping the thread abandons it, and SIGTERM stops it, each within
// a frame, not after the billion. The signal is caught in a child, which
// then answers whether everything refused to go on.
TEST(EncoderThread, StopsWithinAFrameOfAPictureOfManyFrames)
{
    TempDir folder;
    const auto picture = std::make_shared<Picture>(Picture{32, 24, std::vector<std::uint8_t>(32 * 24 * 4, 0x40)});
    constexpr std::int64_t Billion = 1000000000;
    for (const bool signalled : {false, true}) {
        SCOPED_TRACE(signalled ? "SIGTERM" : "dropped");
        EXPECT_EXIT(
            {
                VideoFile file;
                bool refused = false;
                VideoEncoder encoder;
                if (!file.Open(folder.Path() + (signalled ? "/stopped.mkv" : "/dropped.mkv"), refused).empty() ||
                    !encoder.Open(SmallShape("clip.mkv"), file).empty())
                    std::_Exit(2);
                {
                    EncoderThread thread(encoder, 2);
                    if (!thread.AddPicture(picture, Billion))
                        std::_Exit(3);
                    if (signalled) {
                        CatchStopSignals();
                        std::raise(SIGTERM);
                        const bool refusing = !thread.Finish() && !thread.AddSamples({}) && thread.FramesEncoded() < Billion;
                        std::_Exit(refusing ? 0 : 4);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
