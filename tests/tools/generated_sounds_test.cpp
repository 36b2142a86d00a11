// Checks the sounds the build generated: the format every sound buffer of
// the game uses, lengths that suit each use, and levels.

#include "tests/tools/asset_file_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const std::string kSoundDir = std::string(VANTREL_TEST_RUNTIME_DIR) + "/sounds/";
constexpr double kRate = 22050.0;

struct SoundCase {
    const char* file;
    double shortest;  // seconds
    double longest;
};

constexpr SoundCase kSounds[] = {
    {"Track0.wav", 45, 120}, {"Track1.wav", 45, 120}, {"Track2.wav", 45, 120},  {"Track3.wav", 45, 120},
    {"Track4.wav", 45, 120}, {"Track5.wav", 45, 120}, {"Track6.wav", 45, 120},  {"Intro.wav", 45, 120},
    {"Story.wav", 20, 120},  {"awp1.wav", 0.2, 1.0},  {"jump.wav", 0.1, 0.6},   {"jumpland.wav", 0.1, 0.6},
    {"treb3.wav", 0.5, 2.5},
};

WavSound Load(const char* file)
{
    WavSound sound;
    EXPECT_TRUE(ParseWav(ReadFileBytes(kSoundDir + file), sound)) << file;
    return sound;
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

TEST(GeneratedSounds, EverySoundIsEightBitMonoPcmAt22050HzWithTheFormatFirst)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.file);
        const WavSound sound = Load(c.file);
        EXPECT_TRUE(sound.formatChunkFirst);
        EXPECT_EQ(sound.formatChunkSize, 16u);
        EXPECT_EQ(sound.formatTag, 1u);
        EXPECT_EQ(sound.channels, 1u);
        EXPECT_EQ(sound.sampleRate, 22050u);
        EXPECT_EQ(sound.bytesPerSecond, 22050u);
        EXPECT_EQ(sound.blockAlign, 1u);
        EXPECT_EQ(sound.bitsPerSample, 8u);
    }
}

TEST(GeneratedSounds, LengthsSuitTheirUse)
{
    for (const SoundCase& c : kSounds) {
        const double seconds = static_cast<double>(Load(c.file).data.size()) / kRate;
        EXPECT_GE(seconds, c.shortest) << c.file;
        EXPECT_LE(seconds, c.longest) << c.file;
    }
}

// Loud enough to hear, never at the rails (0 or 255 would mean clipping).
TEST(GeneratedSounds, NothingClipsAndNothingIsSilent)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.file);
        const Levels levels = Measure(Load(c.file));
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
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.file);
        const WavSound sound = Load(c.file);
        ASSERT_GE(sound.data.size(), 4u);
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, sound.data.size() - 2, sound.data.size() - 1})
            EXPECT_NEAR(sound.data[i], 128, 2) << "sample " << i;
    }
}

// The intro plays under the spoken story, so it is kept clearly quieter.
TEST(GeneratedSounds, TheIntroLeavesRoomForTheStory)
{
    const Levels intro = Measure(Load("Intro.wav"));
    const Levels story = Measure(Load("Story.wav"));
    const Levels song = Measure(Load("Track0.wav"));
    EXPECT_LT(intro.highest - intro.lowest, (story.highest - story.lowest) * 7 / 10);
    EXPECT_LT(intro.highest - intro.lowest, (song.highest - song.lowest) * 7 / 10);
}

}  // namespace
