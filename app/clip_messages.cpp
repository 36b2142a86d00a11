// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/clip_messages.h"

#include "common/play_time.h"

#include <utility>

std::string ClipProblem(const LaunchOptions &options, std::uint32_t wholeMs)
{
    for (const auto &[option, ms] : {std::pair{"--from", options.clipFromMs}, std::pair{"--to", options.clipToMs}})
        if (ms && *ms > wholeMs)
            return std::string("is ") + PlayTimeText(wholeMs) + " long: " + option + " " + PlayTimeText(*ms) +
                   " is past its end";
    return {};
}

std::string ScreenshotFramesProblem(const LaunchOptions &options, std::size_t frameCount)
{
    std::string past;
    std::size_t count = 0;
    for (const std::uint32_t frame : options.screenshotFrames)
        if (frame >= frameCount)
            past += (count++ == 0 ? "" : ",") + std::to_string(frame);
    if (count == 0)
        return {};
    const std::string end = frameCount == 0 ? "holds no frame" : "ends at frame " + std::to_string(frameCount - 1);
    return end + ": --screenshots-at " + (count == 1 ? "frame " + past + " is" : "frames " + past + " are") +
           " past its end";
}

std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs)
{
    return "demo: stopped at " + PlayTimeText(gameMs) + " (frame " + std::to_string(frame) + "), as --to asked";
}
