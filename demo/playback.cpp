// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/playback.h"

#include "common/virtual_keys.h"
#include "demo/demo_reader.h"
#include "demo/demo_summary.h"
#include "demo/playback_wait.h"
#include "display/display_modes.h"
#include "world/screenshot.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

// The one playback of the process, from StartPlayback to FinishPlayback.
struct Playback {
    std::optional<DemoCursor> cursor;
    DemoRecord next;
    bool haveNext = false;
    PlaybackOptions options;
    RunTally tally;
    PlaybackResult result;
    std::optional<ReadingPacer> pacer;
    std::optional<Steady::time_point> frameStart;
    // The game found the queue empty before the frame the demo holds next and
    // has not started it yet.
    bool frameDue = false;
    // The game found the queue empty before a clock reading or the end, and
    // has not read the clock since.
    bool emptyBeforeReading = false;
    OutsideCalls live;  // live input is still taken from there
};
Playback ActivePlayback;

// Checkpoints only guard the file; the game takes nothing from them.
void Advance()
{
    Playback &playback = ActivePlayback;
    do
        playback.haveNext = playback.cursor->Next(playback.next);
    while (playback.haveNext && playback.next.kind == DemoRecord::Kind::Checkpoint);
}

// A demo cut short (CheckDemo gave the playback its bytes to the last
// checkpoint) ends where the run is told to quit, in step.
bool AtCut()
{
    return ActivePlayback.result.outOfStep.empty() && !ActivePlayback.haveNext;
}

bool Next(DemoRecord::Kind kind)
{
    const Playback &playback = ActivePlayback;
    return playback.result.outOfStep.empty() && playback.haveNext && playback.next.kind == kind;
}

const char *Wanted(DemoRecord::Kind kind)
{
    switch (kind) {
    case DemoRecord::Kind::Seed: return "the calendar";
    case DemoRecord::Kind::Frame: return "a frame";
    case DemoRecord::Kind::Message: return "a window message";
    case DemoRecord::Kind::Clock: return "a clock reading";
    case DemoRecord::Kind::Answer: return "a box's answer";
    case DemoRecord::Kind::Settings:
    case DemoRecord::Kind::Checkpoint:
    case DemoRecord::Kind::End: break;
    }
    return "the end of the run";
}

// The first time only: the game wanted `wanted` where the demo holds another thing.
void OutOfStep(DemoRecord::Kind wanted)
{
    Playback &playback = ActivePlayback;
    if (!playback.result.outOfStep.empty())
        return;
    playback.result.outOfStep = "the playback went out of step at frame " + std::to_string(playback.tally.frames) +
                                ": the game asked for " + Wanted(wanted) + " where the demo holds " +
                                (playback.haveNext ? Wanted(playback.next.kind) : "nothing more");
}

void PlayFrameStart()
{
    Playback &playback = ActivePlayback;
    if (!Next(DemoRecord::Kind::Frame)) {
        OutOfStep(DemoRecord::Kind::Frame);
        return;
    }
    Advance();
    playback.frameDue = false;
    const Steady::time_point now = Steady::now();
    if (playback.frameStart && playback.options.pace == Pace::AsFastAsItCan)
        playback.result.frameSeconds.push_back(std::chrono::duration<double>(now - *playback.frameStart).count());
    playback.frameStart = now;
    if (playback.options.screenshotFrames.count(playback.tally.frames) != 0) {
        // The frame body writes it just before presenting this frame.
        RequestScreenshot("ScreenShot-" + std::to_string(playback.tally.frames) + ".bmp", AtTheName::Keep);
    }
    playback.tally.Frame();
}

// Live input is taken so the window stays responsive; only a wish to stop counts.
void WatchLiveInput()
{
    ws::WindowMessage live;
    while (ActivePlayback.live.peekMessage(live)) {
        const bool escape = live.kind == ws::WindowMessage::Kind::KeyDown && live.key == VkEscape;
        if (escape || live.kind == ws::WindowMessage::Kind::Close)
            ActivePlayback.result.stopped = true;
    }
}

bool PlayMessage(ws::WindowMessage &message)
{
    Playback &playback = ActivePlayback;
    WatchLiveInput();
    if (!playback.result.stopped) {
        if (Next(DemoRecord::Kind::Message)) {
            message = playback.next.message;
            Advance();
            if (message.kind == ws::WindowMessage::Kind::Size && playback.options.sizeFromDisplayMode) {
                message.width = DisplayMode.CurrentResolution().width;
                message.height = DisplayMode.CurrentResolution().height;
            }
            return true;
        }
        // Asked again without starting the frame: the window is minimised
        // here where the recording ran a frame.
        if (Next(DemoRecord::Kind::Frame) && !playback.frameDue) {
            playback.frameDue = true;
            return false;
        }
        // The end text looks at the queue between its clock readings, and
        // the recording found it empty there; twice in a row is no end text.
        if ((Next(DemoRecord::Kind::Clock) || Next(DemoRecord::Kind::End)) && !playback.emptyBeforeReading) {
            playback.emptyBeforeReading = true;
            return false;
        }
        if (!AtCut())
            OutOfStep(DemoRecord::Kind::Message);
    }
    message = ws::WindowMessage{};
    message.kind = ws::WindowMessage::Kind::Quit;
    return true;
}

void Pace(std::uint32_t reading)
{
    Playback &playback = ActivePlayback;
    switch (playback.pacer->Pace(reading)) {
    case Paced::InStep: break;
    case Paced::Stopped: playback.result.stopped = true; break;
    case Paced::StoodStill:
        playback.result.outOfStep = "the playback went out of step at frame " + std::to_string(playback.tally.frames) +
                                    ": its clock stood still for more than " +
                                    std::to_string(StandStillLimit.count()) + " s";
        break;
    }
}

// Out of step or at its cut, the clock runs on by itself, so that nothing
// timed (the end text) waits for ever; stopped, it gives the recorded
// readings without waiting for them.
std::uint32_t PlayClock()
{
    Playback &playback = ActivePlayback;
    std::uint32_t reading = playback.tally.lastClock + 1;
    const bool recorded = Next(DemoRecord::Kind::Clock);
    playback.emptyBeforeReading = false;
    if (recorded) {
        reading = playback.next.clock;
        if (--playback.next.count == 0)
            Advance();
    } else if (!playback.result.stopped && !AtCut()) {
        OutOfStep(DemoRecord::Kind::Clock);
    }
    playback.tally.Clock(reading);
    if (recorded)
        Pace(reading);
    return reading;
}

std::int64_t PlayCalendar()
{
    if (!Next(DemoRecord::Kind::Seed)) {
        OutOfStep(DemoRecord::Kind::Seed);
        return 0;
    }
    const std::int64_t seconds = ActivePlayback.next.seed;
    Advance();
    return seconds;
}

bool PlayAnswer(const char *, const char *, ws::MessageIcon)
{
    if (!Next(DemoRecord::Kind::Answer)) {
        OutOfStep(DemoRecord::Kind::Answer);
        return false;
    }
    const bool yes = ActivePlayback.next.answer;
    Advance();
    return yes;
}

}  // namespace

OutsideCalls StartPlayback(const std::vector<std::uint8_t> &bytes, const PlaybackOptions &options,
                           const OutsideCalls &live)
{
    Playback &playback = ActivePlayback;
    playback = Playback{};
    playback.options = options;
    playback.live = live;
    playback.cursor.emplace(bytes.data(), bytes.size());
    playback.pacer.emplace(WaitCalls{Steady::now, [](Steady::duration step) { std::this_thread::sleep_for(step); },
                                     [] {
                                         WatchLiveInput();
                                         return ActivePlayback.result.stopped;
                                     }},
                           options.pace == Pace::RealTime);
    Advance();
    if (Next(DemoRecord::Kind::Settings))
        Advance();  // the entry point applied them before the run
    ScreenshotActionWrites(false);  // a demo writes nothing of its own in the viewer's folder
    OutsideCalls standIns = live;
    standIns.clock = PlayClock;
    standIns.calendar = PlayCalendar;
    standIns.peekMessage = PlayMessage;
    standIns.yesNo = PlayAnswer;
    standIns.frameStarts = PlayFrameStart;
    return standIns;
}

PlaybackResult FinishPlayback(const DemoSummary &played)
{
    Playback &playback = ActivePlayback;
    ScreenshotActionWrites(true);
    if (playback.result.stopped || !playback.result.outOfStep.empty())
        return playback.result;
    playback.result.cut = AtCut();
    if (playback.result.cut)
        return playback.result;
    if (!Next(DemoRecord::Kind::End))
        OutOfStep(DemoRecord::Kind::End);
    else if (!(playback.next.summary == played))
        playback.result.outOfStep = "the playback ended otherwise than the recording, which ended with \"" +
                                    SummaryLine(playback.next.summary) + "\"";
    return playback.result;
}
