// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/demo_bench.h"

#include "bench/demo_frames.h"
#include "bench/frame_report.h"
#include "bench/frame_times.h"
#include "bench/reference_frames.h"
#include "demo/demo_file.h"
#include "display/display_modes.h"
#include "display/window_system.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace {
// AddTime appends to the three vectors together, so one index means the same frame in each.
// PrintKind depends on that to name the slowest frame.
struct KindTimes {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<std::uint32_t> frames;  // the demo frame of each time
};

// Sums over the frames played, indexed by PicturePart; PrintParts turns them into shares and
// per-frame times.
struct PartTimes {
    std::array<double, PicturePartCount> wallMs{};
    std::array<double, PicturePartCount> cpuMs{};
};

struct DemoTimes {
    KindTimes game;
    KindTimes retained;
    PartTimes parts;
    // Where the part now being drawn began. It has to be set just before the parts are drawn, or
    // the first part would also be charged for everything since the last part of the frame before.
    TimeStamp partMark{};
};
// Kept outside the functions because PartDone is handed only the part and must find the running
// sums and the mark here.
DemoTimes Times;

void AddTime(KindTimes &kind, std::uint32_t frame, const TimeStamp &from, const TimeStamp &to)
{
    kind.wallMs.push_back(to.wallMs - from.wallMs);
    kind.cpuMs.push_back(to.cpuMs - from.cpuMs);
    kind.frames.push_back(frame);
}

// Each part finished before its time is taken: what that part alone costs the
// renderer, which otherwise overlaps its work with the next part's sending.
void PartDone(PicturePart part)
{
    glFinish();
    const TimeStamp now = Now();
    const auto index = static_cast<std::size_t>(part);
    Times.parts.wallMs[index] += now.wallMs - Times.partMark.wallMs;
    Times.parts.cpuMs[index] += now.cpuMs - Times.partMark.cpuMs;
    // The next part is timed from here, so no stretch is counted in two parts.
    Times.partMark = now;
}

// Frames per second from milliseconds a frame: 20 ms gives 50. A zero time gives 0 rather than a
// division by zero.
double Rate(double ms)
{
    return ms > 0 ? 1000.0 / ms : 0.0;
}

// The slowest frame after the first timed one, which compiles the
// renderer's code for what it draws.
std::size_t WorstAfterFirst(const KindTimes &kind)
{
    // With one time, index 0 is that frame; with none it is no valid index, so PrintKind checks
    // for empty before using it.
    if (kind.wallMs.size() < 2)
        return 0;
    // The search starts at the second time but the index counts from the first, so it also fits
    // `frames`: times of 90, 12 and 30 ms give 2.
    return static_cast<std::size_t>(std::max_element(kind.wallMs.begin() + 1, kind.wallMs.end()) - kind.wallMs.begin());
}

void PrintKind(const char *name, const KindTimes &kind)
{
    const double median = Median(kind.wallMs);
    // The 95th percentile of the times is the 5th percentile of the rate, since long frames are
    // low rates: 25 ms prints as 40 fps.
    const double slow = Percentile(kind.wallMs, 0.95);
    const std::size_t worst = WorstAfterFirst(kind);
    const double worstMs = kind.wallMs.empty() ? 0.0 : kind.wallMs[worst];
    std::printf("  %-9s median %6.2f ms (%5.1f fps)  5th percentile %6.2f ms (%5.1f fps)  "
                "worst after the first %6.2f ms (%5.1f fps, frame %u, %.2f x the median)  processor median %6.2f ms\n",
                name, median, Rate(median), slow, Rate(slow), worstMs, Rate(worstMs),
                kind.frames.empty() ? 0u : kind.frames[worst], median > 0 ? worstMs / median : 0.0,
                Median(kind.cpuMs));
}

void PrintParts(const PartTimes &parts)
{
    // The shares are of this sum, not of the retained frame's own time: parts of 30 and 90 ms show
    // as 25 % and 75 %.
    double cpu = 0;
    for (int i = 0; i < PicturePartCount; ++i)
        cpu += parts.cpuMs[static_cast<std::size_t>(i)];
    std::printf("  where the time goes (the retained picture, each part finished before the next; share of the "
                "processor time, wall-clock ms a frame):\n   ");
    // One retained time is stored for each pass over the parts, so this is the number of frames
    // summed; at least 1 keeps the division defined.
    const double frames = static_cast<double>(std::max<std::size_t>(1, Times.retained.wallMs.size()));
    for (int i = 0; i < PicturePartCount; ++i) {
        const auto p = static_cast<std::size_t>(i);
        std::printf(" %s %.0f %% (%.2f ms)%s", PicturePartNames[i], cpu > 0 ? 100.0 * parts.cpuMs[p] / cpu : 0.0,
                    parts.wallMs[p] / frames, i + 1 < PicturePartCount ? ";" : "\n");
    }
}
}  // namespace

void MeasureDemo(const std::string &path)
{
    std::string problem;
    const auto demo = ReadPlayableDemo(path, problem);
    if (!demo) {
        std::printf("%s: %s\n", path.c_str(), problem.c_str());
        return;
    }
    const std::string loadBefore = LoadAverage();
    // Times outlives the call, so an earlier demo's figures are cleared here.
    Times = DemoTimes{};
    // The last frame paused at. After pauses at frames 10, 11 and 15, frame 11 gets a game time
    // but 15 does not, as its interval would also hold 12 to 14.
    std::optional<std::uint32_t> previous;
    TimeStamp mark = Now();
    problem = PlayDemoFrames(*demo, DemoPlay{}, [&](std::uint32_t frame, const FrameRecord &record) {
        // Ends the game's interval and begins the retained frame's.
        const TimeStamp gameEnd = Now();
        // The game's turn of the frame loop since the last pause: only when
        // that pause was the frame before.
        if (previous && *previous + 1 == frame)
            AddTime(Times.game, frame, mark, gameEnd);
        DrawRetainedFrame(record);
        const TimeStamp retainedEnd = Now();
        AddTime(Times.retained, frame, gameEnd, retainedEnd);
        Times.partMark = retainedEnd;
        DrawRetainedPicture(record, PartDone);
        // The picture drawn in parts is presented outside both timings: the retained interval has
        // already ended and the next game interval has not begun.
        ws::SwapBuffers();
        previous = frame;
        // Taken last, so the drawing done in this pause is not charged to the game's next frame.
        mark = Now();
    });
    const Resolution view = DisplayMode.CurrentResolution();
    // A playback that went wrong still gets its figures printed, with the problem at the end of
    // this line.
    std::printf("\n%s, full screen %d x %d: %zu frames of play (load average %s before, %s after)%s%s\n",
                path.c_str(), view.width, view.height, Times.retained.wallMs.size(), loadBefore.c_str(),
                LoadAverage().c_str(), problem.empty() ? "" : "; ", problem.c_str());
    PrintKind("game", Times.game);
    PrintKind("retained", Times.retained);
    std::printf("  game / retained  median %.2f  5th percentile %.2f  processor median %.2f\n",
                Median(Times.game.wallMs) / Median(Times.retained.wallMs),
                Percentile(Times.game.wallMs, 0.95) / Percentile(Times.retained.wallMs, 0.95),
                Median(Times.game.cpuMs) / Median(Times.retained.cpuMs));
    PrintParts(Times.parts);
    std::fflush(stdout);
}
