// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/demo_picture_check.h"

#include "bench/reference_frames.h"
#include "world/screenshot.h"

#include <cstdio>
#include <filesystem>

namespace {
// A relative name, reused for each compared frame and removed after it, so it lands in the folder
// made current below.
constexpr const char *RetainedName = "retained-demo.bmp";
}

std::vector<FrameComparison> CompareDemoFrames(const PlayableDemo &demo, DemoPlay play,
                                               std::uint32_t every, const std::string &folder, std::string &problem)
{
    const auto frames = static_cast<std::uint32_t>(demo.timing.frameStarted.size());
    // `every` must be above 0 or the loop never advances. Seven frames and a step of 3 add 0, 3
    // and 6 to those `play` already asks for, which are compared too.
    for (std::uint32_t frame = 0; frame < frames; frame += every)
        play.screenshotFrames.insert(frame);
    const std::filesystem::path working = std::filesystem::current_path();
    // The game writes its screenshots into the working directory, so the folder must be current
    // before play starts.
    std::filesystem::current_path(folder);
    std::vector<FrameComparison> compared;
    problem = PlayDemoFrames(demo, play, [&](std::uint32_t frame, const FrameRecord &record) {
        if (play.screenshotFrames.count(frame) == 0)
            return;
        // The game wrote its picture as it presented the frame; the retained
        // picture of the same state is drawn over the presented one.
        DrawRetainedPicture(record);
        WriteScreenshot(RetainedName);
        const std::string played = "ScreenShot-" + std::to_string(frame) + ".bmp";
        // The game's picture goes first because the drawn share is measured on the first.
        compared.push_back({frame, ComparePictures(played.c_str(), RetainedName)});
        std::remove(RetainedName);
        std::remove(played.c_str());
    });
    std::filesystem::current_path(working);
    return compared;
}
