// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/clip_messages.h"

#include "common/play_time.h"

#include <utility>

// Words the two messages of a clip's playback; --from is tried before --to, so one complaint names
// one option, and a time equal to the demo's length passes because only a greater one is refused.
std::string ClipProblem(const LaunchOptions &options, std::uint32_t wholeMs)
{
    for (const auto &[option, ms] : {std::pair{"--from", options.clipFromMs}, std::pair{"--to", options.clipToMs}})
        if (ms && *ms > wholeMs)
            return std::string("is ") + PlayTimeText(wholeMs) + " long: " + option + " " + PlayTimeText(*ms) +
                   " is past its end";
    return {};
}

std::string StoppedLine(std::uint32_t frame, std::uint32_t gameMs)
{
    return "demo: stopped at " + PlayTimeText(gameMs) + " (frame " + std::to_string(frame) + "), as --to asked";
}
