// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/action_code.h"
#include "common/game_flags.h"
#include "common/held_actions.h"
#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"

namespace {
// Runs the song actions on a real SoundBank and judges them by the slots left playing, then checks
// how the catalogue fills a bank. A press is an action code held in the InputState; the step reads
// the flags, moves the shared song number, switches the slots and lets the code go.
// UseWaveOutputFile has to come before a bank is made, in the fixture as in the last test.
bool Held(const InputState &input, ActionCode code)
{
    return std::find(input.HeldActions.begin(), input.HeldActions.end(), code) != input.HeldActions.end();
}

// A bank with nine two-second sounds in slots 0-8, the songs, story and intro.
class MusicTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = dir.Write("song.wav", PcmWav(1, 8000, 8, Tone(1, 8000, 8, 2000, 0.5)));
        // The bank hands out slots in loading order, so the loop only counts. All nine hold the
        // same tone and are told apart by slot alone.
        for (int slot = 0; slot <= IntroSlot; ++slot)
            bank.LoadSound(file.c_str(), 1);
    }

    // What a player hears: the slots now playing.
    std::vector<int> Playing() const
    {
        // Filled in rising slot order, so expected lists must be written that way too.
        std::vector<int> slots;
        for (int slot = 0; slot < bank.count; ++slot)
            if (bank.IsPlaying(slot))
                slots.push_back(slot);
        return slots;
    }

    // One press of Right ('R') or Left ('L'): the code is held and runs once.
    void Press(char key)
    {
        const ActionCode code = key == 'R' ? Code::ActNextSong : Code::ActPreviousSong;
        input.HoldAction(code);
        // True even when the press cannot move the song, as with a seventh Right; the action is
        // released then as well.
        EXPECT_TRUE(key == 'R' ? ActNextSong(bank, song, flags, input) : ActPreviousSong(bank, song, flags, input));
        EXPECT_FALSE(Held(input, code)) << "a song step releases its own action";
    }

    int song = FirstSongSlot;
    GameFlags flags;
    InputState input;
    const std::string &mix = UseWaveOutputFile();  // before the bank opens its device
    TempDir dir;
    SoundBank bank;
};
}  // namespace

TEST_F(MusicTest, BeforeAGameTheSongKeysDoNothingAndStayHeld)
{
    input.HoldAction(Code::ActNextSong);
    input.HoldAction(Code::ActPreviousSong);
    // GameStarted is still unset here. The steps succeed but leave the codes held, unlike a press
    // during a game.
    EXPECT_TRUE(ActNextSong(bank, song, flags, input));
    EXPECT_TRUE(ActPreviousSong(bank, song, flags, input));
    EXPECT_EQ(song, 0);
    EXPECT_TRUE(Held(input, Code::ActNextSong));
    EXPECT_TRUE(Held(input, Code::ActPreviousSong));
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MusicTest, IntroAndSongActionsPlayTheirSlots)
{
    EXPECT_TRUE(ActIntroMusic(bank));
    EXPECT_EQ(Playing(), (std::vector<int>{IntroSlot}));
    // Starting a song this way does not stop what already plays, so the intro sounds on beside it.
    EXPECT_TRUE(ActPlaySong(bank, 3));
    EXPECT_EQ(Playing(), (std::vector<int>{3, IntroSlot}));
}

TEST_F(MusicTest, EachPressStepsOneSongAndStopsAtEitherEnd)
{
    struct Case {
        const char *presses;
        int song;
    };
    // Presses past an end are not saved up: in the last row seven Rights stop at 6, and two Lefts
    // then give 4, not 5.
    const Case cases[] = {
        {"R", 1}, {"RRRRRR", 6}, {"RRRRRRR", 6}, {"RRRRRRRRRR", 6},
        {"L", 0}, {"RL", 0}, {"RRL", 1}, {"RRRRRRRLL", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.presses);
        // The cases share one bank, so the song of the case before must be silenced first.
        bank.StopAll();
        song = FirstSongSlot;
        flags.GameStarted = true;
        bank.Play(song, false);  // as the new game starts the first song
        for (const char *key = c.presses; *key != '\0'; ++key)
            Press(*key);
        EXPECT_EQ(song, c.song);
        EXPECT_EQ(Playing(), (std::vector<int>{c.song})) << "the song left behind is stopped";
    }
}

TEST(LoadSoundCatalogue, FillsSlotsZeroToTwelveInCatalogueOrderSkippingAMissingFile)
{
    UseWaveOutputFile();
    TempDir dir;
    // Without the story, only its slot stays silent: no later sound moves up.
    for (int slot = 0; slot < SoundCatalogueCount; ++slot)
        if (slot != StorySlot)
            dir.Write(SoundCatalogue[slot], PcmWav(1, 8000, 8, std::vector<std::uint8_t>(100, 128)));
    // LoadSoundCatalogue is given no folder, so the catalogue's names are looked up from the
    // working directory.
    WorkingDirectory inside(dir.Path());

    SoundBank bank;
    LoadSoundCatalogue(bank);
    // The missing story still counts as a slot, and below it reports one copy like the others
    // though it has no sound.
    EXPECT_EQ(bank.count, SoundCatalogueCount);
    for (int slot = 0; slot < SoundCatalogueCount; ++slot) {
        SCOPED_TRACE(SoundCatalogue[slot]);
        EXPECT_EQ(bank.HasSound(slot), slot != StorySlot);
        EXPECT_EQ(bank.copies[slot], 1);
    }
}
