#include "demo/playback.h"

#include "common/virtual_keys.h"
#include "demo/demo_reader.h"
#include "demo/demo_summary.h"
#include "demo/gates.h"
#include "demo/playback_wait.h"
#include "display/display_modes.h"
#include "world/screenshot.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

struct Playback {
    std::optional<DemoCursor> cursor;
    DemoRecord next;
    bool haveNext = false;
    PlaybackOptions options;
    RunTally tally;
    PlaybackResult result;
    std::optional<ReadingPacer> pacer;
    std::optional<Steady::time_point> frameStart;
    std::optional<std::uint32_t> shotPending;  // frame whose screenshot is being written
    GateCalls held;  // what the gates held before: live input is still taken from there
};
Playback P;

// Checkpoints only guard the file; the game takes nothing from them.
void Advance()
{
    do
        P.haveNext = P.cursor->Next(P.next);
    while (P.haveNext && P.next.kind == DemoRecord::Kind::Checkpoint);
}

// A demo cut short (CheckDemo gave the playback its bytes to the last
// checkpoint) ends where the run is told to quit, in step.
bool AtCut()
{
    return P.result.outOfStep.empty() && !P.haveNext;
}

bool Next(DemoRecord::Kind kind)
{
    return P.result.outOfStep.empty() && P.haveNext && P.next.kind == kind;
}

const char *Wanted(DemoRecord::Kind kind)
{
    switch (kind) {
    case DemoRecord::Kind::Seed: return "the calendar";
    case DemoRecord::Kind::Frame:
    case DemoRecord::Kind::Message: return "a window message";
    case DemoRecord::Kind::Clock: return "a clock reading";
    case DemoRecord::Kind::Answer: return "a box's answer";
    case DemoRecord::Kind::Checkpoint:
    case DemoRecord::Kind::End: break;
    }
    return "the end of the run";
}

// The first time only: the game wanted `wanted` where the demo holds another thing.
void OutOfStep(DemoRecord::Kind wanted)
{
    if (!P.result.outOfStep.empty())
        return;
    P.result.outOfStep = "the playback went out of step at frame " + std::to_string(P.tally.frames) +
                         ": the game asked for " + Wanted(wanted) + " where the demo holds " +
                         (P.haveNext ? Wanted(P.next.kind) : "nothing more");
}

// The file F8 wrote in the frame just ended gets the frame's number.
void KeepScreenshot()
{
    if (!P.shotPending)
        return;
    const std::string name = "ScreenShot-" + std::to_string(*P.shotPending) + ".bmp";
    std::rename(ScreenshotFileName, name.c_str());
    P.shotPending.reset();
}

void StartFrame()
{
    const Steady::time_point now = Steady::now();
    if (P.frameStart && P.options.pace == Pace::AsFastAsItCan)
        P.result.frameSeconds.push_back(std::chrono::duration<double>(now - *P.frameStart).count());
    P.frameStart = now;
    KeepScreenshot();
    if (P.options.screenshotFrames.count(P.tally.frames) != 0) {
        ActScreenshot();  // the frame body writes it just before presenting this frame
        P.shotPending = P.tally.frames;
    }
    P.tally.Frame();
}

// Live input is taken so the window stays responsive; only a wish to stop counts.
void WatchLiveInput()
{
    ws::WindowMessage live;
    while (P.held.window.peekMessage(live)) {
        const bool escape = live.kind == ws::WindowMessage::Kind::KeyDown && live.key == VkEscape;
        if (escape || live.kind == ws::WindowMessage::Kind::Close)
            P.result.stopped = true;
    }
}

bool PlayMessage(ws::WindowMessage &message)
{
    WatchLiveInput();
    if (!P.result.stopped) {
        if (Next(DemoRecord::Kind::Message)) {
            message = P.next.message;
            Advance();
            if (message.kind == ws::WindowMessage::Kind::Size && P.options.sizeFromDisplayMode) {
                message.width = DisplayMode.CurrentResolution().width;
                message.height = DisplayMode.CurrentResolution().height;
            }
            return true;
        }
        if (Next(DemoRecord::Kind::Frame)) {
            Advance();
            StartFrame();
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
    switch (P.pacer->Pace(reading)) {
    case Paced::InStep: break;
    case Paced::Stopped: P.result.stopped = true; break;
    case Paced::StoodStill:
        P.result.outOfStep = "the playback went out of step at frame " + std::to_string(P.tally.frames) +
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
    std::uint32_t reading = P.tally.lastClock + 1;
    const bool recorded = Next(DemoRecord::Kind::Clock);
    if (recorded) {
        reading = P.next.clock;
        if (--P.next.count == 0)
            Advance();
    } else if (!P.result.stopped && !AtCut()) {
        OutOfStep(DemoRecord::Kind::Clock);
    }
    P.tally.Clock(reading);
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
    const std::int64_t seconds = P.next.seed;
    Advance();
    return seconds;
}

bool PlayAnswer(const char *, const char *, ws::MessageIcon)
{
    if (!Next(DemoRecord::Kind::Answer)) {
        OutOfStep(DemoRecord::Kind::Answer);
        return false;
    }
    const bool yes = P.next.answer;
    Advance();
    return yes;
}

}  // namespace

const RunTally &PlayedTally()
{
    return P.tally;
}

void StartPlayback(const std::vector<std::uint8_t> &bytes, const PlaybackOptions &options)
{
    P = Playback{};
    P.options = options;
    P.cursor.emplace(bytes.data(), bytes.size());
    P.pacer.emplace(WaitCalls{Steady::now, [](Steady::duration step) { std::this_thread::sleep_for(step); },
                              [] {
                                  WatchLiveInput();
                                  return P.result.stopped;
                              }},
                    options.pace == Pace::RealTime);
    Advance();
    P.held = ExchangeGates({PlayClock, PlayCalendar, {PlayMessage, PlayAnswer}});
}

PlaybackResult FinishPlayback(const DemoSummary &played)
{
    ExchangeGates(P.held);
    KeepScreenshot();
    if (P.result.stopped || !P.result.outOfStep.empty())
        return P.result;
    P.result.cut = AtCut();
    if (P.result.cut)
        return P.result;
    if (!Next(DemoRecord::Kind::End))
        OutOfStep(DemoRecord::Kind::End);
    else if (!(P.next.summary == played))
        P.result.outOfStep = "the playback ended otherwise than the recording, which ended with \"" +
                             SummaryLine(P.next.summary) + "\"";
    return P.result;
}
