// SPDX-License-Identifier: GPL-2.0-or-later
// The recording and playback layer at the outside gate, over a stand-in
// platform: what a run takes while recorded comes back, in the same order, when
// the demo is played, whatever the live input says.
#include "assets/file_bytes.h"
#include "common/outside_gate.h"
#include "common/virtual_keys.h"
#include "demo/demo_reader.h"
#include "demo/playback.h"
#include "demo/recorder.h"
#include "display/display_modes.h"
#include "display/window_system.h"
#include "tests/demo/demo_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = ws::WindowMessage::Kind;

// The platform the layer stands in front of.
class FakePlatform final : public OutsideWorld {
public:
    std::uint32_t Clock() override { return now; }
    std::int64_t Calendar() override { return calendar; }
    bool PeekMessage(ws::WindowMessage &message) override
    {
        if (queue.empty())
            return false;
        message = queue.front();
        queue.pop_front();
        return true;
    }
    bool YesNo(const char *, const char *, ws::MessageIcon) override
    {
        ++boxesShown;
        return answer;
    }
    void Ok(const char *, const char *, ws::MessageIcon) override { ++boxesShown; }
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return now; }
    bool StepsSteadily(StepPace, bool) override { return steady; }

    std::deque<ws::WindowMessage> queue;
    std::uint32_t now = 0;
    std::int64_t calendar = 0;
    bool answer = false;
    bool steady = false;  // the display's answer to any pace asked
    int boxesShown = 0;
};

ws::WindowMessage Key(Kind kind, int key)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.key = key;
    return message;
}

// What the game would take in a short run, written down as it is taken:
// start-up readings, the seed and the pace, then frames with the messages before each
// and the clock inside, a box in the middle, each frame started as the frame
// loop starts it. `feed` puts the platform's input in place before each
// frame's messages are taken.
std::vector<std::string> TakeARun(const std::function<void(int frame)> &feed)
{
    std::vector<std::string> taken;
    taken.push_back("clock " + std::to_string(SystemMilliseconds()));
    taken.push_back("seed " + std::to_string(CalendarSeconds()));
    taken.push_back(StepsSteadilyOnThisDisplay(StepPace::Auto, true) ? "steady" : "a step a frame");
    for (int frame = 0; frame < 4; ++frame) {
        feed(frame);
        ws::WindowMessage message;
        while (ws::PeekWindowMessage(message)) {
            taken.push_back("message " + std::to_string(static_cast<int>(message.kind)) + " " +
                            std::to_string(message.key));
            if (message.kind == Kind::Quit)
                return taken;
        }
        FrameStarts();
        taken.push_back("clock " + std::to_string(SystemMilliseconds()));
        taken.push_back("clock " + std::to_string(SystemMilliseconds()));
        if (frame == 1)
            taken.push_back(ws::MessageBoxYesNo("?", "?", ws::MessageIcon::Warning) ? "yes" : "no");
    }
    return taken;
}

class DemoGates : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = ::testing::TempDir() + "gates.demo";
        std::remove(path.c_str());  // a recording never replaces a file
    }

    // Stands the playback of `bytes` in the gate, as the entry point does,
    // but unchecked: some tests hand it what a file could not hold.
    void Play(const std::vector<std::uint8_t> &bytes, const PlaybackOptions &options)
    {
        opening.reset();
        playback.reset();
        demo = PlayableDemo{bytes, DemoExtent{bytes.size(), false, 0}, RecordedSettings(bytes.data(), bytes.size()),
                            TimingOf(bytes.data(), bytes.size())};
        playback.emplace(*demo, options, platform);
        opening.emplace(*playback);
    }
    PlaybackResult Finish(DemoSummary summary)
    {
        opening.reset();
        return playback->Finish(summary);
    }
    bool StartRecorder(const DemoSettings &settings = DefaultDemoSettings())
    {
        std::string problem;
        recorder = Recorder::Start(path, settings, platform, problem);
        EXPECT_TRUE(recorder) << problem;
        if (recorder)
            opening.emplace(*recorder);
        return recorder != nullptr;
    }
    bool FinishRecorder(DemoSummary summary)
    {
        opening.reset();
        return recorder->Finish(summary);
    }

    // Records TakeARun over a platform that gives its own values, and checks
    // the file it leaves.
    std::vector<std::uint8_t> Record(std::vector<std::string> &taken)
    {
        platform.now = 5000;
        platform.calendar = 1765650000;
        platform.answer = true;
        StartRecorder();
        taken = TakeARun([this](int frame) {
            platform.now += 16 + static_cast<std::uint32_t>(frame);
            if (frame == 0)
                platform.queue.push_back(Key(Kind::KeyDown, VkF4));
            if (frame == 2) {
                platform.queue.push_back(Key(Kind::KeyUp, VkF4));
                platform.queue.push_back(Key(Kind::KeyDown, VkSpace));
            }
        });
        const RunTally tally = GateTally();
        EXPECT_TRUE(FinishRecorder({7, Ending::Lost, tally.frames, tally.GameMilliseconds()}));
        auto bytes = ReadFileBytes(path.c_str());
        EXPECT_TRUE(bytes.has_value());
        DemoExtent extent;
        EXPECT_EQ(CheckDemo(bytes->data(), bytes->size(), BuiltConfiguration, extent), "");
        return *bytes;
    }

    // Live input a playback must not let through.
    std::function<void(int frame)> LiveNoise()
    {
        return [this](int frame) {
            platform.now = 999999;
            platform.calendar = 1;
            platform.answer = false;
            platform.queue.push_back(Key(Kind::KeyDown, VkW));
            platform.queue.push_back(Key(Kind::KeyUp, 'A' + frame));
        };
    }

    FakePlatform platform;
    std::unique_ptr<Recorder> recorder;
    std::optional<PlayableDemo> demo;
    std::optional<Playback> playback;
    std::optional<GateOpening> opening;  // last: it leaves the gate first
    std::string path;
};

TEST_F(DemoGates, APlaybackHandsTheGameWhatTheRecordingTookAndNothingLive)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    EXPECT_EQ(recorded.front(), "clock 5000");
    EXPECT_EQ(recorded[1], "seed 1765650000");

    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    const std::vector<std::string> played = TakeARun(LiveNoise());
    EXPECT_EQ(GateTally().frames, 4u);
    const PlaybackResult result = Finish({7, Ending::Lost, 4, GateTally().GameMilliseconds()});
    EXPECT_EQ(played, recorded);
    EXPECT_EQ(result.outOfStep, "");
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.frameSeconds.size(), 3u);  // every frame but the last
}

TEST_F(DemoGates, AFrameIsRecordedOnlyWhenTheGameStartsOne)
{
    ASSERT_TRUE(StartRecorder());
    StepsSteadilyOnThisDisplay(StepPace::Auto, true);
    ws::WindowMessage message;
    EXPECT_FALSE(ws::PeekWindowMessage(message));  // minimised: the loop polls again without a frame
    EXPECT_FALSE(ws::PeekWindowMessage(message));
    FrameStarts();
    EXPECT_TRUE(FinishRecorder({0, Ending::Quit, 1, 0}));
    const auto bytes = ReadFileBytes(path.c_str());
    ASSERT_TRUE(bytes.has_value());
    DemoExtent extent;
    EXPECT_EQ(CheckDemo(bytes->data(), bytes->size(), BuiltConfiguration, extent), "");
}

TEST_F(DemoGates, AWindowMinimisedWhereTheRecordingRanAFrameIsOutOfStep)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    SystemMilliseconds();
    CalendarSeconds();
    StepsSteadilyOnThisDisplay(StepPace::Auto, true);
    ws::WindowMessage message;
    while (ws::PeekWindowMessage(message))
        ASSERT_NE(message.kind, Kind::Quit);
    // The frame loop finds the window minimised and asks again.
    EXPECT_TRUE(ws::PeekWindowMessage(message));
    EXPECT_EQ(message.kind, Kind::Quit);
    EXPECT_EQ(Finish({}).outOfStep, "the playback went out of step at frame 0: the game asked for a window message "
                                    "where the demo holds a frame");
}

TEST_F(DemoGates, EscapeOrACloseRequestStopsAPlaybackAsAQuit)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    for (const ws::WindowMessage stop : {Key(Kind::KeyDown, VkEscape), ws::WindowMessage{Kind::Close}}) {
        Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
        const std::vector<std::string> played = TakeARun([this, stop](int frame) {
            if (frame == 2)
                platform.queue.push_back(stop);
        });
        const PlaybackResult result = Finish({0, Ending::Quit, GateTally().frames, 0});
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.outOfStep, "");
        EXPECT_EQ(GateTally().frames, 2u);
        EXPECT_EQ(played.back(), "message " + std::to_string(static_cast<int>(Kind::Quit)) + " 0");
    }
}

// The window system's cursor counter: the pointer shows while it is 0 or more.
int CursorCount()
{
    const int count = ws::ShowCursor(true) - 1;
    ws::ShowCursor(false);
    return count;
}

// The pointer is the viewer's, for the time bar, while a playback the viewer
// controls lives: one up on the counter, so full screen (one down) shows it too.
TEST_F(DemoGates, APlaybackTheViewerControlsShowsThePointerWhileItLives)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    const int before = CursorCount();
    PlaybackOptions watched;
    watched.viewerControls = true;
    Play(bytes, watched);
    EXPECT_EQ(CursorCount(), before + 1);
    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    EXPECT_EQ(CursorCount(), before) << "given back with the playback; a timed one leaves it";
}

TEST_F(DemoGates, AGameThatAsksOtherwiseIsOutOfStepAndToldToQuit)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    const std::uint32_t first = SystemMilliseconds();
    // The recording took the seed next; this game reads the clock again.
    const std::uint32_t second = SystemMilliseconds();
    const std::uint32_t third = SystemMilliseconds();
    EXPECT_EQ(second, first + 1);  // from here the clock runs on by itself,
    EXPECT_EQ(third, first + 2);   // so nothing timed waits for ever
    ws::WindowMessage message;
    EXPECT_TRUE(ws::PeekWindowMessage(message));
    EXPECT_EQ(message.kind, Kind::Quit);
    EXPECT_FALSE(ws::MessageBoxYesNo("?", "?", ws::MessageIcon::Warning));
    const PlaybackResult result = Finish({0, Ending::Quit, 0, 2});
    EXPECT_EQ(result.outOfStep, "the playback went out of step at frame 0: the game asked for a clock reading "
                                "where the demo holds the calendar");
}

// A box waits for a person, and a playback waits for nobody: one the demo
// holds no answer to (any OK box) is never shown, puts the playback out of
// step naming it in one line, and has the game told to quit.
TEST_F(DemoGates, ABoxTheDemoHoldsNoAnswerToEndsThePlaybackNamingIt)
{
    struct Case {
        std::function<void()> meet;
        const char *told;
    };
    const Case cases[] = {
        {[] { ws::MessageBoxOk("The program will now close", "ERROR", ws::MessageIcon::Error); },
         "the game showed the box \"ERROR: The program will now close\""},
        {[] { EXPECT_FALSE(ws::MessageBoxYesNo("Not Supported.\nUse Windowed Mode?", "Asked", ws::MessageIcon::Warning)); },
         "the game asked for the answer to the box \"Asked: Not Supported. Use Windowed Mode?\""},
    };
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    platform.boxesShown = 0;
    for (const Case &c : cases) {
        Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
        SystemMilliseconds();
        CalendarSeconds();
        StepsSteadilyOnThisDisplay(StepPace::Auto, true);
        c.meet();
        ws::WindowMessage message;
        EXPECT_TRUE(ws::PeekWindowMessage(message));
        EXPECT_EQ(message.kind, Kind::Quit);
        const PlaybackResult result = Finish({0, Ending::Quit, 0, 1});
        EXPECT_EQ(result.outOfStep,
                  std::string("the playback went out of step at frame 0: ") + c.told + " where the demo holds a window message");
    }
    EXPECT_EQ(platform.boxesShown, 0);
}

TEST_F(DemoGates, APlaybackThatEndsOtherwiseThanTheRecordingSaysSo)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    TakeARun(LiveNoise());
    const PlaybackResult result = Finish({8, Ending::Won, 4, GateTally().GameMilliseconds()});
    EXPECT_EQ(result.outOfStep.rfind("the playback ended otherwise than the recording, which ended with \"demo: "
                                     "score 7, lost, 4 frames",
                                     0),
              0u)
        << result.outOfStep;
}

TEST_F(DemoGates, APlaybackInAnotherRowTellsTheGameItsWindowsSize)
{
    const std::vector<std::uint8_t> bytes = SmallDemo();  // its first message: a 1680 x 1050 window
    for (const bool fromDisplayMode : {false, true}) {
        DisplayMode.ResolutionIndex = 0;
        PlaybackOptions options;
        options.sizeFromDisplayMode = fromDisplayMode;
        Play(bytes, options);
        SystemMilliseconds();
        SystemMilliseconds();
        SystemMilliseconds();
        CalendarSeconds();
        StepsSteadilyOnThisDisplay(StepPace::Auto, true);
        ws::WindowMessage message;
        ASSERT_TRUE(ws::PeekWindowMessage(message));
        Finish({});
        EXPECT_EQ(message.kind, Kind::Size);
        EXPECT_EQ(message.width, fromDisplayMode ? 640 : 1680);
        EXPECT_EQ(message.height, fromDisplayMode ? 480 : 1050);
    }
    DisplayMode = DisplayModeState{};
}

TEST_F(DemoGates, FrameTimesAreKeptOnlyAsFastAsItCan)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    Play(bytes, PlaybackOptions(Pace::RealTime));
    EXPECT_EQ(TakeARun(LiveNoise()), recorded);
    const PlaybackResult result = Finish({7, Ending::Lost, 4, GateTally().GameMilliseconds()});
    EXPECT_EQ(result.outOfStep, "");
    EXPECT_TRUE(result.frameSeconds.empty());
}

// Escape during a wait of an hour ends it at the first look, as a quit.
TEST_F(DemoGates, EscapeEndsAPlaybackWhileItWaits)
{
    const std::vector<std::uint8_t> bytes = DemoOf([](DemoWriter &w) {
        w.Clock(0);
        w.Clock(3600000);
        w.Clock(3600001);
    });
    Play(bytes, PlaybackOptions(Pace::RealTime));
    EXPECT_FALSE(StepsSteadilyOnThisDisplay(StepPace::Auto, true));  // DemoOf's pace comes first
    platform.queue.push_back(Key(Kind::KeyDown, VkEscape));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(SystemMilliseconds(), 0u);
    EXPECT_EQ(SystemMilliseconds(), 3600000u);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(SystemMilliseconds(), 3600001u);  // the rest comes at once
    ws::WindowMessage message;
    ASSERT_TRUE(ws::PeekWindowMessage(message));
    EXPECT_EQ(message.kind, Kind::Quit);
    const PlaybackResult result = Finish({});
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.outOfStep, "");
}

// The display decides the pace as much as the pace asked, so the answer is
// recorded and a playback hands it back on any display; a demo of a version
// that recorded none ran, and plays, one step a frame.
TEST_F(DemoGates, APlaybackTakesThePaceTheRecordingRanAtWhateverTheDisplaySays)
{
    for (const bool steady : {false, true}) {
        SCOPED_TRACE(steady ? "recorded steady" : "recorded a step a frame");
        std::remove(path.c_str());
        platform.steady = steady;
        std::vector<std::string> recorded;
        const std::vector<std::uint8_t> bytes = Record(recorded);
        EXPECT_EQ(recorded[2], steady ? "steady" : "a step a frame");

        platform.steady = !steady;
        Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
        EXPECT_EQ(TakeARun(LiveNoise()), recorded);
        EXPECT_EQ(Finish({7, Ending::Lost, 4, GateTally().GameMilliseconds()}).outOfStep, "");
    }
    std::vector<std::string> recorded;
    platform.steady = false;
    std::remove(path.c_str());
    const std::vector<std::uint8_t> bytes = Record(recorded);
    for (const auto older : {Version2Of, Version1Of}) {
        platform.steady = true;
        Play(older(bytes), PlaybackOptions(Pace::AsFastAsItCan));
        EXPECT_EQ(TakeARun(LiveNoise()), recorded);
        EXPECT_EQ(Finish({7, Ending::Lost, 4, GateTally().GameMilliseconds()}).outOfStep, "");
    }
}

// The game asks for its pace right after the seed; a game that asks
// elsewhere, or not at all, is not the one that was recorded.
TEST_F(DemoGates, AGameThatAsksForItsPaceElsewhereIsOutOfStep)
{
    std::vector<std::string> recorded;
    const std::vector<std::uint8_t> bytes = Record(recorded);
    struct Case {
        std::function<void()> start;
        const char *told;
    };
    const Case cases[] = {
        {[] { StepsSteadilyOnThisDisplay(StepPace::Auto, true); },
         "the game asked for the pace where the demo holds the calendar"},
        {[] {
             CalendarSeconds();
             ws::WindowMessage message;
             ws::PeekWindowMessage(message);
         },
         "the game asked for a window message where the demo holds the pace"},
    };
    for (const Case &c : cases) {
        Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
        SystemMilliseconds();
        c.start();
        EXPECT_EQ(Finish({}).outOfStep, std::string("the playback went out of step at frame 0: ") + c.told);
    }
}

// A recording killed after 300 frames plays its first 256, then the game is
// told to quit, in step.
TEST_F(DemoGates, ACutDemoPlaysToItsLastCheckpointAndQuits)
{
    std::vector<std::uint8_t> bytes = CutRecording(300);
    DemoExtent extent;
    ASSERT_EQ(CheckDemo(bytes.data(), bytes.size(), BuiltConfiguration, extent), "");
    bytes.resize(extent.playable);
    Play(bytes, PlaybackOptions(Pace::AsFastAsItCan));
    EXPECT_EQ(SystemMilliseconds(), 1000u);
    EXPECT_EQ(CalendarSeconds(), 1765650000);
    EXPECT_FALSE(StepsSteadilyOnThisDisplay(StepPace::Steady, false));
    ws::WindowMessage message;
    std::uint32_t keys = 0;
    for (bool quit = false; !quit;) {
        while (ws::PeekWindowMessage(message)) {
            quit = message.kind == Kind::Quit;
            if (quit)
                break;
            ++keys;
        }
        if (quit)
            break;
        FrameStarts();
        SystemMilliseconds();
    }
    EXPECT_EQ(keys, 257u);  // frame 256's key came before its checkpoint, its frame after
    EXPECT_EQ(GateTally().frames, 256u);
    const PlaybackResult result = Finish({0, Ending::Quit, 256, GateTally().GameMilliseconds()});
    EXPECT_EQ(result.outOfStep, "");
    EXPECT_TRUE(result.cut);
    EXPECT_FALSE(result.stopped);
}

}  // namespace
