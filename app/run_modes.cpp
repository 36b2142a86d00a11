// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/run_modes.h"

#include "app/clip_messages.h"
#include "app/kept_game_state.h"
#include "app/recorded_settings.h"
#include "app/video_run.h"
#include "common/outside_gate.h"
#include "common/printable_text.h"
#include "common/system_folders.h"
#include "demo/demo_file.h"
#include "demo/demo_summary.h"
#include "demo/frame_rates.h"
#include "demo/playback.h"
#include "demo/recorder.h"
#include "display/platform_outside.h"
#include "shell/game_flow.h"
#include "shell/settings_file.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace {

constexpr int Refused = 2;
constexpr int Failed = 1;

PlayerSettings PlayersSettings()
{
    return LoadSettingsFile(UserSettingsPath(), std::cerr);
}

void Complain(const std::string &path, const std::string &problem)
{
    std::fprintf(stderr, "vantrel: %s: %s\n", PrintableText(path).c_str(), PrintableText(problem).c_str());
}

void PrintLine(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Play(const LaunchOptions &options)
{
    const auto platform = MakePlatformOutside();
    return RunGame(*platform, options, PlayersSettings()).exitCode;
}

int Record(const std::string &path, const LaunchOptions &options)
{
    // Loaded once and used for both the recorder and the game, so the demo's settings are those
    // the run really had.
    const PlayerSettings settings = PlayersSettings();
    const auto platform = MakePlatformOutside();
    std::string problem;
    const auto recorder = Recorder::Start(path, RecordedSettingsOf(settings, options), *platform, problem);
    if (!recorder) {
        Complain(path, problem);
        return Refused;
    }
    const RunOutcome outcome = RunGame(*recorder, options, settings);
    const DemoSummary summary = SummaryOf(outcome);
    // Finish comes before the removal below, so the recorder is done with the file when its path
    // is deleted.
    const bool written = recorder->Finish(summary);
    // A game that never started (no window opened) leaves no demo behind,
    // so the same command can be given again.
    if (outcome.exitCode != 0 && outcome.frames == 0)
        std::remove(path.c_str());
    PrintLine(SummaryLine(summary));
    // A failed write outranks the game's own code: a game that ended with 0 still returns 1 here.
    return written ? outcome.exitCode : Failed;  // the recorder told what went wrong when it did
}

int Replay(const std::string &path, Pace pace, const LaunchOptions &options)
{
    std::string problem;
    const auto demo = ReadPlayableDemo(path, problem);
    PlayerSettings settings;
    // The test of demo must come first, since the second half dereferences it. Whichever half
    // fails, its message is in problem.
    if (!demo || !SettingsOfPlayback(demo->settings, pace, settings, problem)) {
        Complain(path, problem);
        return Refused;
    }
    // Set after SettingsOfPlayback has filled settings, so that call cannot overwrite it.
    settings.textScale = PlayersSettings().textScale;  // the player's choice of display, not the demo's
    problem = ClipProblem(options, demo->timing);
    // The second check runs only when the first found nothing, so the clip's message is not
    // overwritten.
    if (problem.empty())
        problem = ScreenshotFramesProblem(options, demo->timing.framePresented.size());
    if (!problem.empty()) {
        Complain(path, problem);
        return Refused;
    }
    PlaybackOptions playback;
    playback.pace = pace;
    playback.screenshotFrames = options.screenshotFrames;
    playback.sizeFromDisplayMode = options.resolutionRow.has_value();
    playback.fromMs = options.clipFromMs;
    playback.toMs = options.clipToMs;
    // Stays empty for a timed run, so RunGame then gets no function to call.
    std::function<void(GameObjects &)> keptRun;
    if (pace == Pace::RealTime) {
        playback.viewerControls = true;
        keptRun = KeepGameStateFor(playback);
    }
    // Declared before standIn, which is built on it, so it is destroyed after it.
    const auto platform = MakePlatformOutside();
    Playback standIn(*demo, playback, *platform);
    const RunOutcome outcome = RunGame(standIn, options, settings, keptRun);
    const DemoSummary summary = SummaryOf(outcome);
    const PlaybackResult result = standIn.Finish(summary);
    if (result.stoppedAtTo)
        PrintLine(StoppedLine(*result.stoppedAtTo, standIn.Frames().StartOf(*result.stoppedAtTo)));
    else
        PrintLine(SummaryLine(summary));
    // Printed ahead of the out-of-step check, so a timed run that ends in failure still reports
    // its rates.
    if (pace == Pace::AsFastAsItCan)
        PrintLine(TimedemoLine(RatesOf(result.frameSeconds, result.firstTimedFrame)));
    if (!result.outOfStep.empty()) {
        Complain(path, result.outOfStep);
        return Failed;
    }
    // A cut demo is only reported; the exit code stays the game's.
    if (result.cut)
        Complain(path, "is cut short after " + std::to_string(demo->extent.cutAfterFrame) +
                           " frames, where its recording stopped; it played to there");
    return outcome.exitCode;
}

}  // namespace

RunMode ModeOf(const LaunchOptions &options)
{
    // Tested before playDemo because an export names its demo there too: with both set, the other
    // order would replay the demo and make no video.
    if (!options.video.empty())
        return RunMode::Export;
    if (!options.recordDemo.empty())
        return RunMode::Record;
    if (!options.playDemo.empty())
        return RunMode::Replay;
    if (!options.timeDemo.empty())
        return RunMode::Time;
    return RunMode::Play;
}

int RunInMode(RunMode mode, const LaunchOptions &options)
{
    switch (mode) {
    case RunMode::Play: return Play(options);
    case RunMode::Record: return Record(options.recordDemo, options);
    case RunMode::Replay: return Replay(options.playDemo, Pace::RealTime, options);
    case RunMode::Time: return Replay(options.timeDemo, Pace::AsFastAsItCan, options);
    case RunMode::Export: return ExportVideo(options);
    }
    // Reached only if mode holds a value outside the enumerators, as each of the five returns
    // above.
    return Failed;
}
