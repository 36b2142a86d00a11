// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"

namespace {
using namespace std::chrono_literals;

// The catalogue with the same loud tone in every slot, from a working folder
// of the test's own.
class SoundVolumeTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto tone = PcmWav(1, 22050, 8, Tone(1, 22050, 8, 150, 0.9));
        for (const char *path : SoundCatalogue)
            dir.Write(path, tone);
    }

    // The peak of the mix while `slot` plays once under the two volumes.
    float PeakPlaying(int slot, int musicVolume, int effectsVolume)
    {
        {
            const WorkingDirectory inside(dir.Path());
            SoundBank bank;
            LoadSoundCatalogue(bank);
            EXPECT_TRUE(bank.HasSound(slot));
            SetCatalogueVolumes(bank, musicVolume, effectsVolume);
            bank.Play(slot, false);
            std::this_thread::sleep_for(300ms);
        }
        return PeakOf(mix);
    }

    const std::string &mix = UseWaveOutputFile();  // before a bank opens its device
    TempDir dir;
};
}  // namespace

TEST_F(SoundVolumeTest, TheSongsTheIntroAndTheStoryFollowTheMusicVolumeAndTheRestTheEffects)
{
    const float full = PeakPlaying(StorySlot, 100, 100);
    ASSERT_GT(full, 0.5f);
    struct Case {
        int slot;
        int music, effects;
        float share;  // of the peak at full volume
    };
    const Case cases[] = {
        {StorySlot, 0, 100, 0},    {IntroSlot, 0, 100, 0},    {FirstSongSlot, 0, 100, 0},
        {LastSongSlot, 0, 100, 0}, {9, 0, 100, 1},            {12, 0, 100, 1},  // gunshot, launch
        {StorySlot, 100, 0, 1},    {9, 100, 0, 0},            {10, 100, 0, 0},  // gunshot, jump
        {11, 100, 0, 0},           {12, 100, 0, 0},                             // landing, launch
        {IntroSlot, 50, 100, 0.25f}, {10, 100, 20, 0.04f},                      // half is a quarter of the power
        {3, 100, 100, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", music " << c.music << ", effects " << c.effects);
        const float peak = PeakPlaying(c.slot, c.music, c.effects);
        if (c.share == 0)
            EXPECT_EQ(peak, 0.0f) << "a volume of 0 is silent";
        else
            EXPECT_NEAR(peak / full, c.share, 0.02f);
    }
}
