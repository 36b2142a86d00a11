// SPDX-License-Identifier: GPL-2.0-or-later
// Checks the sounds the build generated, read through the game's WAV reader:
// levels, quiet ends, and the intro's room for the story. Their format and
// lengths are checked with every other generated file.

#include "tests/tools/generated_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<const char*> SoundFiles()
{
    std::vector<const char*> sounds;
    for (const GeneratedFile& file : kGeneratedFiles)
        if (EndsWith(file.path, ".wav"))
            sounds.push_back(file.path);
    return sounds;
}

struct Levels {
    int lowest = 255;
    int highest = 0;
    double rms = 0.0;  // around the 128 midpoint
};

Levels Measure(const WavSound& sound)
{
    Levels levels;
    double sum = 0.0;
    for (std::uint8_t s : sound.data) {
        levels.lowest = std::min<int>(levels.lowest, s);
        levels.highest = std::max<int>(levels.highest, s);
        sum += (s - 128.0) * (s - 128.0);
    }
    levels.rms = sound.data.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(sound.data.size()));
    return levels;
}

// Loud enough to hear, never at the rails (0 or 255 would mean clipping).
TEST(GeneratedSounds, NothingClipsAndNothingIsSilent)
{
    for (const char* file : SoundFiles()) {
        SCOPED_TRACE(file);
        const Levels levels = Measure(LoadGeneratedSound(file));
        EXPECT_GT(levels.lowest, 0);
        EXPECT_LT(levels.highest, 255);
        EXPECT_GE(std::max(128 - levels.lowest, levels.highest - 128), 50);
        EXPECT_GE(levels.rms, 8.0);
    }
}

// Songs repeat back to back and every sound may be cut off and restarted:
// each starts and ends at the midpoint, so neither joint clicks.
TEST(GeneratedSounds, EverySoundStartsAndEndsAtRest)
{
    for (const char* file : SoundFiles()) {
        SCOPED_TRACE(file);
        const WavSound sound = LoadGeneratedSound(file);
        ASSERT_GE(sound.data.size(), 4u);
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, sound.data.size() - 2, sound.data.size() - 1})
            EXPECT_NEAR(sound.data[i], 128, 2) << "sample " << i;
    }
}

// The intro plays under the spoken story, so it is kept clearly quieter.
TEST(GeneratedSounds, TheIntroLeavesRoomForTheStory)
{
    const Levels intro = Measure(LoadGeneratedSound("sounds/Intro.wav"));
    const Levels story = Measure(LoadGeneratedSound("sounds/Story.wav"));
    const Levels song = Measure(LoadGeneratedSound("sounds/Track0.wav"));
    EXPECT_LT(intro.highest - intro.lowest, (story.highest - story.lowest) * 7 / 10);
    EXPECT_LT(intro.highest - intro.lowest, (song.highest - song.lowest) * 7 / 10);
}

}  // namespace
