// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/sound_bank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "common/outside_gate.h"
#include "common/sound_request.h"
#include "tests/assets/test_files.h"
#include "tests/assets/wave_mix.h"

namespace {
using namespace std::chrono_literals;

// 8-bit mono at 22050 Hz, the layout of the game's own sounds.
std::vector<std::uint8_t> GameWav(int ms, double level)
{
    // The channels, rate and bits are given twice, to the tone and to the file around it, and must
    // agree, or the samples would last a different time than `ms`.
    return PcmWav(1, 22050, 8, Tone(1, 22050, 8, ms, level));
}

// Tests that listen to the mix keep their bank in an inner block, so it is destroyed before
// `ListenTo` reads the file.
class SoundBankTest : public testing::Test {
protected:
    // Runs before each test body, so the output is set up before any bank there is made.
    void SetUp() override { mix = UseWaveOutputFile(); }

    std::string File(const std::string &name, const std::vector<std::uint8_t> &bytes)
    {
        return dir.Write(name, bytes);
    }

    // Whether `actual` lasts `ms` give or take the jitter of a real-time mixer.
    static void ExpectAbout(const std::vector<Stretch> &heard, std::size_t index, Level level, int ms)
    {
        // The index is not checked here: callers assert the number of stretches first, so that a
        // mix with too few ends the test instead of reading past the end.
        EXPECT_EQ(heard[index].level, level) << Describe(heard);
        // With 40 ms either way, a 200 ms tone passes from 160 to 240 ms.
        EXPECT_NEAR(heard[index].ms, ms, 40) << Describe(heard);
    }

    TempDir dir;
    std::string mix;
};

// Runs every bank operation on a bank with no device; returns how many checks
// failed, telling each on stderr.
int SilentBankFaults(const std::string &good)
{
    // The count becomes the exit status of the child process, so 0 is the only passing result and
    // the stderr lines tell which check failed.
    int faults = 0;
    auto check = [&](bool ok, const char *what) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what);
            ++faults;
        }
    };
    SoundBank bank;
    // Slots 0 and 2 get a readable file and slot 1 a missing one, so the checks below can tell a
    // failed load from a missing device.
    bank.LoadSound(good.c_str(), 2);
    bank.LoadSound("missing.wav", 1);
    bank.LoadSound(good.c_str(), 3);
    check(bank.count == 3, "count advances for every file");
    check(bank.copies[0] == 2 && bank.copies[1] == 1 && bank.copies[2] == 3, "copies are recorded");
    check(!bank.HasSound(0) && !bank.HasSound(2), "no device, so no slot has a sound");
    bank.Play(0, false);
    bank.Play(1, false);
    // Slot 40 was never loaded; the call must do nothing.
    bank.Play(40, true);
    // Nothing sounds, but the sound keeps time: the story's captions follow it.
    check(bank.IsPlaying(0) && bank.Timeline().PlayingAt(0, 0), "a file read keeps time without a device");
    check(!bank.IsPlaying(1) && !bank.IsPlaying(40), "a missing file or slot keeps none");
    bank.Stop(0);
    check(!bank.IsPlaying(0) && !bank.Timeline().PlayingAt(0, 0), "stopped, it keeps none");
    // Slot 2 was never played and slot 0 is already stopped, so these calls cover stopping what is
    // not sounding.
    bank.Stop(2);
    bank.StopAll();
    bank.ReleaseAll();
    check(bank.count == 0, "ReleaseAll empties the bank");
    return faults;
}

// A clock that reads 40 ms on at every look, from 1000; nothing else.
class FortyMillisecondFrames final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return reading_ += 40; }
    std::int64_t Calendar() override { return 0; }
    bool PeekMessage(ws::WindowMessage &) override { return false; }
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return false; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return 0; }
    bool StepsSteadily(StepPace, bool) override { return false; }

private:
    // One step below the first reading: 960 + 40 gives 1000, and the looks after it give 1040 and
    // 1080.
    std::uint32_t reading_ = 960;
};
}  // namespace

TEST_F(SoundBankTest, WithoutADeviceEverythingIsSkippedSilently)
{
    // OpenAL Soft reads its configuration once per process: the case without
    // a device runs in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string good = File("good.wav", GameWav(50, 0.9));
    // In the threadsafe style the child runs this test again from its start, `SetUp` included, so
    // the output without a file has to be chosen inside the block, before the bank is made. The
    // empty pattern accepts whatever is on stderr.
    EXPECT_EXIT(
        {
            UseWaveOutputWithoutFile();
            std::exit(SilentBankFaults(good));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SoundBankTest, AFileThatFailsKeepsTheSlotNumbersOfTheOthers)
{
    auto cutShort = GameWav(50, 0.9);
    // Only the tail goes; the sizes in the header still promise the 10 missing bytes.
    cutShort.resize(cutShort.size() - 10);
    // In the float file, byte 20 is the low byte of the format tag when the fmt chunk comes first,
    // and 3 marks IEEE float samples instead of PCM.
    const std::string files[] = {
        File("a.wav", GameWav(50, 0.9)),
        dir.Path() + "/missing.wav",
        File("float.wav", [] { auto b = GameWav(50, 0.9); b[20] = 3; return b; }()),
        File("b.wav", PcmWav(2, 44100, 16, Tone(2, 44100, 16, 50, 0.9))),
        File("cut.wav", cutShort),
    };
    const int copies[] = {1, 2, 1, 3, 1};
    // Slots 1, 2 and 4 fail, yet b.wav must still land in slot 3: callers play sounds by number,
    // so a failed load may not shift the ones after it.
    const bool sound[] = {true, false, false, true, false};

    SoundBank bank;
    for (int slot = 0; slot < 5; ++slot)
        bank.LoadSound(files[slot].c_str(), copies[slot]);
    EXPECT_EQ(bank.count, 5);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(files[slot]);
        EXPECT_EQ(bank.copies[slot], copies[slot]);
        EXPECT_EQ(bank.HasSound(slot), sound[slot]);
    }
}

TEST_F(SoundBankTest, TheSixtyFifthLoadIsRefused)
{
    const std::string file = File("tick.wav", GameWav(5, 0.9));
    SoundBank bank;
    for (int i = 0; i < 64; ++i)
        bank.LoadSound(file.c_str(), 1);
    ASSERT_EQ(bank.count, 64);
    ASSERT_TRUE(bank.HasSound(63));
    // Asks for 2 copies where the others asked for 1, so a load that overwrote the last slot would
    // show in `copies[63]`.
    bank.LoadSound(file.c_str(), 2);
    EXPECT_EQ(bank.count, 64);
    EXPECT_EQ(bank.copies[63], 1);
    bank.ReleaseAll();
    EXPECT_EQ(bank.count, 0);
    EXPECT_FALSE(bank.HasSound(0));
}

TEST_F(SoundBankTest, APlayedSlotIsHeardInTheMixAndNoOtherIs)
{
    {
        SoundBank bank;
        bank.LoadSound(File("loud.wav", GameWav(200, 0.9)).c_str(), 1);
        bank.LoadSound(File("soft.wav", GameWav(300, 0.25)).c_str(), 2);
        // The two files differ in level as well as length: playing slot 0 by mistake would be
        // heard as loud, and playing both would not give one soft stretch of 300 ms.
        bank.Play(1, false);
        std::this_thread::sleep_for(500ms);
    }
    const auto heard = ListenTo(mix);
    ASSERT_EQ(heard.size(), 1u) << Describe(heard);
    ExpectAbout(heard, 0, Level::Soft, 300);
}

TEST_F(SoundBankTest, PlayingASlotThatIsStillPlayingDoesNotRestartIt)
{
    {
        SoundBank bank;
        bank.LoadSound(File("long.wav", GameWav(500, 0.9)).c_str(), 1);
        bank.Play(0, false);
        std::this_thread::sleep_for(200ms);
        ASSERT_TRUE(bank.IsPlaying(0));
        bank.Play(0, false);
        // A restart at 200 ms would end near 700 ms, still inside the 800 ms slept in all, so it
        // would be heard as a stretch well over 500 ms.
        std::this_thread::sleep_for(600ms);
    }
    const auto heard = ListenTo(mix);
    ASSERT_EQ(heard.size(), 1u) << Describe(heard);
    ExpectAbout(heard, 0, Level::Loud, 500);
}

TEST_F(SoundBankTest, ASoundThatHasEndedPlaysFromItsStartAgain)
{
    {
        SoundBank bank;
        bank.LoadSound(File("short.wav", GameWav(150, 0.9)).c_str(), 1);
        bank.Play(0, false);
        std::this_thread::sleep_for(350ms);
        // If the sound were still playing, the next `Play` would be ignored and the test would
        // show nothing about replaying.
        ASSERT_FALSE(bank.IsPlaying(0));
        bank.Play(0, false);
        std::this_thread::sleep_for(350ms);
    }
    const auto heard = ListenTo(mix);
    // Loud, silent, loud. The gap's length depends on the sleep, so only its level is checked.
    ASSERT_EQ(heard.size(), 3u) << Describe(heard);
    ExpectAbout(heard, 0, Level::Loud, 150);
    EXPECT_EQ(heard[1].level, Level::Silent) << Describe(heard);
    ExpectAbout(heard, 2, Level::Loud, 150);
}

TEST_F(SoundBankTest, StopRewindsSoThePlayAfterItStartsFromTheBeginning)
{
    // 200 ms loud, then 300 ms soft; stopped in the soft part.
    auto samples = Tone(1, 22050, 8, 200, 0.9);
    const auto tail = Tone(1, 22050, 8, 300, 0.25);
    samples.insert(samples.end(), tail.begin(), tail.end());
    {
        SoundBank bank;
        bank.LoadSound(File("two-part.wav", PcmWav(1, 22050, 8, samples)).c_str(), 2);
        bank.Play(0, false);
        // 100 ms into the soft part, so the level that follows `Stop` tells a rewind from a
        // resume.
        std::this_thread::sleep_for(300ms);
        bank.Stop(0);
        EXPECT_FALSE(bank.IsPlaying(0));
        bank.Play(0, false);
        std::this_thread::sleep_for(700ms);
    }
    const auto heard = ListenTo(mix);
    // Loud 200, soft about 100, loud 200, soft 300. Resuming where it stopped would go on softly,
    // with no second loud stretch.
    ASSERT_EQ(heard.size(), 4u) << Describe(heard);
    ExpectAbout(heard, 0, Level::Loud, 200);
    EXPECT_EQ(heard[1].level, Level::Soft) << Describe(heard);  // cut short by Stop
    ExpectAbout(heard, 2, Level::Loud, 200);
    ExpectAbout(heard, 3, Level::Soft, 300);
}

TEST_F(SoundBankTest, FortyLaunchRequestsInOneFrameGiveOneSound)
{
    {
        SoundBank bank;
        bank.LoadSound(File("launch.wav", GameWav(200, 0.9)).c_str(), 1);
        BindSoundRequests([&bank](int slot) { bank.Play(slot, false); });
        for (int ball = 0; ball < 40; ++ball)
            RequestSound(0);
        // The bound function holds a reference to `bank`, so it is unbound before the bank goes
        // out of scope.
        BindSoundRequests({});
        std::this_thread::sleep_for(400ms);
    }
    const auto heard = ListenTo(mix);
    ASSERT_EQ(heard.size(), 1u) << Describe(heard);
    ExpectAbout(heard, 0, Level::Loud, 200);
    // Forty copies started together would also be heard as one stretch of 200 ms, so the stretch
    // count alone cannot rule out layering; the peak is checked too.
    EXPECT_LE(PeakOf(mix), 1.0f) << "sounds were layered";
}

TEST_F(SoundBankTest, APcmFilePlaysInItsOwnFormat)
{
    struct Case {
        unsigned channels;
        std::uint32_t rate;
        unsigned bits;
    };
    // None of these is the game's own layout. A wrong format shows as a wrong length: the 11025 Hz
    // file played at 22050 Hz would last 125 ms, not 250.
    const Case cases[] = {{2, 44100, 16}, {1, 11025, 8}, {1, 22050, 16}, {2, 8000, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.rate << " Hz, " << c.bits << " bits");
        {
            SoundBank bank;
            bank.LoadSound(File("format.wav", PcmWav(c.channels, c.rate, c.bits, Tone(c.channels, c.rate, c.bits, 250, 0.9))).c_str(), 1);
            bank.Play(0, false);
            std::this_thread::sleep_for(450ms);
        }
        const auto heard = ListenTo(mix);
        ASSERT_EQ(heard.size(), 1u) << Describe(heard);
        ExpectAbout(heard, 0, Level::Loud, 250);
    }
}

// A frame's sounds start where the frame does, as a video renders them, so
// a sound put back after a jump plays on from the sample an unbroken
// playback plays: whether the frame asked for it in its actions (before its
// step reads the clock) or in its step.
TEST_F(SoundBankTest, ASoundStartsAtTheStartOfTheFrameThatAskedForIt)
{
    // Both orders must give the same start, 1000, the clock reading of the frame before.
    for (const bool inTheStep : {false, true}) {
        SCOPED_TRACE(inTheStep ? "asked for in the step" : "asked for in the actions");
        SoundBank bank;
        bank.LoadSound(File("launch.wav", GameWav(1000, 0.9)).c_str(), 1);
        FortyMillisecondFrames world;
        const GateOpening opening(world);
        SystemMilliseconds();  // 1000: the frame before
        FrameStarts();
        bank.Hear(false);
        if (inTheStep)
            SystemMilliseconds();  // 1040
        bank.Play(0, false);
        // Here the sound is asked for while the last reading is still 1000, and the clock moves to
        // 1040 only now.
        if (!inTheStep)
            SystemMilliseconds();
        FrameStarts();
        bank.Hear(false);
        SystemMilliseconds();  // 1080
        FrameStarts();
        // What the sounds are put back from when frames are heard again.
        const SoundTimeline timeline = bank.Timeline();
        ASSERT_TRUE(timeline.PlayingAt(0, GateTally().lastClock));
        // 22050 Hz is 22.05 samples a millisecond, and 1080 - 1000 is 80 ms, so 1764 samples. A
        // start at 1040, when the step read the clock, would give 882.
        EXPECT_NEAR(timeline.FrameAt(0, GateTally().lastClock), 80 * 22.05, 1e-6);
    }
}
