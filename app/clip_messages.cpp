// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/clip_messages.h"

#include "common/play_time.h"
#include "demo/viewer_controls.h"

#include <utility>

// Words the refusals of a clip or of pictures that a demo is too short for, and the line of a run
// stopped early. Each refusal starts at its verb, so the caller has to put the subject before it.
// The clip is held against the demo's length first, so the frame lookup gets a --from no later
// than that. A --to equal to the length passes; one equal to the first shown frame's start is
// refused.
std::string ClipProblem(const LaunchOptions &options, const DemoTiming &timing)
{
    const std::uint32_t wholeMs = timing.gameMilliseconds;
    for (const auto &[option, ms] : {std::pair{"--from", options.clipFromMs}, std::pair{"--to", options.clipToMs}}) {
        if (ms && *ms > wholeMs) {
            const int decimals = DecimalsApart(wholeMs, *ms);
            return std::string("is ") + PlayTimeText(wholeMs, decimals) + " long: " + option + " " +
                   PlayTimeText(*ms, decimals) + " is past its end";
        }
    }
    // As the playback goes: it shows from the last frame that starts at or
    // before --from and stops at the first that starts at or after --to.
    const ViewerControls frames(timing.frameStarted);
    const std::uint32_t firstShown = frames.StartOf(frames.FrameAt(options.clipFromMs.value_or(0)));
    if (options.clipToMs && *options.clipToMs <= firstShown) {
        const int decimals = DecimalsApart(firstShown, *options.clipToMs);
        return "starts its first frame at " + PlayTimeText(firstShown, decimals) + ": --to " +
               PlayTimeText(*options.clipToMs, decimals) + " leaves nothing to play";
    }
    return {};
}

std::string ScreenshotFramesProblem(const LaunchOptions &options, std::size_t frameCount)
{
    std::string past;
    // With 100 frames and 5, 100 and 120 asked for, `past` becomes "100,120" and the count 2,
    // which picks the plural wording below.
    std::size_t count = 0;
    for (const std::uint32_t frame : options.screenshotFrames)
        if (frame >= frameCount)
            past += (count++ == 0 ? "" : ",") + std::to_string(frame);
    if (count == 0)
        return {};
    // An empty demo is worded apart, since frameCount - 1 would wrap round to a huge number.
    const std::string end = frameCount == 0 ? "holds no frame" : "ends at frame " + std::to_string(frameCount - 1);
    return end + ": --screenshots-at " + (count == 1 ? "frame " + past + " is" : "frames " + past + " are") +
           " past its end";
}

std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs)
{
    return "demo: stopped at " + PlayTimeText(gameMs) + " (frame " + std::to_string(frame) + "), as --to asked";
}
