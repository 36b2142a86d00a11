// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/video_run.h"

#include "app/clip_messages.h"
#include "app/export_gate.h"
#include "app/recorded_settings.h"
#include "app/run_modes.h"
#include "app/video_exporter.h"
#include "common/outside_gate.h"
#include "common/play_time.h"
#include "common/printable_text.h"
#include "common/scoped_switch.h"
#include "common/system_folders.h"
#include "common/stop_signals.h"
#include "common/thread_times.h"
#include "demo/demo_file.h"
#include "demo/demo_summary.h"
#include "demo/playback.h"
#include "display/display_modes.h"
#include "display/platform_outside.h"
#include "shell/game_flow.h"
#include "shell/settings_file.h"
#include "video/clip_span.h"
#include "video/export_progress.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>

namespace {

constexpr int Refused = 2;
constexpr int Failed = 1;

// The longest video the export makes: an hour, the longest game the demo
// format is made to hold (demo_format.h) and far past any game played; a
// longer demo is made in parts with --from and --to. So a clock that steps
// up to a day, which the demo reader takes, is refused at once instead of
// holding the export for hours and filling the disk with one picture.
constexpr std::uint32_t MaxVideoMs = 60 * 60 * 1000;

int Complain(const std::string &name, const std::string &problem, int exitCode)
{
    std::fprintf(stderr, "vantrel: %s: %s\n", PrintableText(name).c_str(), PrintableText(problem).c_str());
    return exitCode;
}

// The clip `options` asks for, in the frames of a video at its rate.
ClipSpan ClipOf(const LaunchOptions &options)
{
    const VideoTimeline timeline(options.videoRate, SoundLoopback::SampleRate);
    return ClipSpan(timeline, options.clipFromMs.value_or(0), options.clipToMs);
}

// The output frames of a game that lasts `gameMs`, as VideoTimeline counts
// them, or of its clip that `options` asks for.
std::int64_t FramesOf(std::uint32_t gameMs, const LaunchOptions &options)
{
    VideoTimeline timeline(options.videoRate, SoundLoopback::SampleRate);
    return ClipOf(options).FramesOf(timeline.FramesToEnd(gameMs));
}

// Where the playback starts showing frames, the ones before running unseen
// (still heard, so the sound mixes as in the whole video): at the latest
// the frame whose picture the clip's first frame shows, the last presented
// at or before that frame's time. Given a time, the playback shows from the
// last frame that starts at or before it; every frame after that picture's
// starts no earlier than it was presented, so a millisecond before that
// names its frame or an earlier one. None: from the start.
std::optional<std::uint32_t> ShownFrom(const DemoTiming &timing, const LaunchOptions &options)
{
    const std::int64_t firstFrame = ClipOf(options).FirstFrame();
    std::optional<std::uint32_t> presented;
    for (const std::uint32_t ms : timing.framePresented)
        if (std::int64_t{ms} * options.videoRate <= firstFrame * 1000)
            presented = ms;
    if (!presented || *presented == 0)
        return std::nullopt;
    return *presented - 1;
}

}  // namespace

int ExportVideo(const LaunchOptions &options)
{
    const std::string &name = options.video;
    const auto kind = VideoKindFor(name);
    if (!kind)
        return Complain(name, "is not a kind of video the game makes: name it " + VideoKindList(), Refused);
    std::string problem;
    const auto demo = ReadPlayableDemo(options.playDemo, problem);
    PlayerSettings settings;
    if (!demo || !SettingsOfRecorded(demo->settings, settings, problem))
        return Complain(options.playDemo, problem, Refused);
    settings.textScale = LoadSettingsFile(UserSettingsPath(), std::cerr).textScale;  // the player's, as a playback's
    const DemoTiming &timing = demo->timing;
    const std::uint32_t gameMs = timing.gameMilliseconds;
    problem = ClipProblem(options, timing);
    if (problem.empty())
        problem = ScreenshotFramesProblem(options, timing.framePresented.size());
    const std::int64_t videoMs = FramesOf(gameMs, options) * 1000 / options.videoRate;
    if (problem.empty() && FramesOf(gameMs, options) == 0)
        problem = "holds no frame of the video between --from and --to at " + std::to_string(options.videoRate) +
                  " frames a second";
    if (problem.empty() && videoMs > MaxVideoMs) {
        const auto told = static_cast<std::uint32_t>(videoMs);
        const int decimals = DecimalsApart(told, MaxVideoMs);
        problem = "would make a video of " + PlayTimeText(told, decimals) + ", longer than the " +
                  PlayTimeText(MaxVideoMs, decimals) + " a video may last; --from and --to make it in parts";
    }
    if (!problem.empty())
        return Complain(options.playDemo, problem, Refused);
    const std::string missing = MissingEncoder(*kind);
    if (!missing.empty())
        return Complain(name, "needs FFmpeg's " + missing + " encoder, which this FFmpeg lacks", Failed);

    // Before the temporary file exists, so no signal can leave it behind.
    CatchStopSignals();
    VideoFile file;
    bool refused = false;
    problem = file.Open(name, refused);
    if (!problem.empty())
        return Complain(name, problem, refused ? Refused : Failed);
    SoundLoopback loopback;
    if (!loopback.Available())
        return Complain(name, "cannot be made: OpenAL offers no loopback device (ALC_SOFT_loopback)", Failed);
    if (!ws::UseUnseenVideo())
        return Complain(name, "cannot be made: SDL's offscreen video gives no OpenGL here", Failed);

    // Nobody watches: no frame waits for a display's refresh.
    settings.vsync = false;
    VideoExporter::Request request;
    request.kind = *kind;
    request.frameRate = options.videoRate;
    request.width = options.videoWidth;
    request.height = options.videoHeight;
    request.framesExpected = FramesOf(gameMs, options);
    request.clipFromMs = options.clipFromMs.value_or(0);
    request.clipToMs = options.clipToMs;
    request.showProgress = isatty(STDERR_FILENO) != 0;
    VideoExporter exporter(request, file, loopback);
    PlaybackOptions playback;
    playback.pace = Pace::AsFastAsItCan;
    playback.screenshotFrames = options.screenshotFrames;
    playback.sizeFromDisplayMode = options.resolutionRow.has_value();
    playback.fromMs = ShownFrom(timing, options);
    playback.hearUnseen = true;
    if (request.width > 0) {
        // Drawn at the size its picture takes in the video, never larger and
        // never stretched: the rest of the frame is black bars.
        DisplayMode.DrawnInside = {request.width, request.height};
        playback.sizeFromDisplayMode = true;
    }

    const auto started = std::chrono::steady_clock::now();
    const double processorAtStart = ProcessProcessorSeconds();
    const auto platform = MakePlatformOutside();
    Playback standIn(*demo, playback, *platform);
    exporter.StopWhen([&standIn] { return standIn.OutOfStep(); });
    ExportWorld world(standIn, exporter, timing.framePresented);
    const RunOutcome outcome = [&] {
        const ScopedSwitch<ws::PresentationWatcher *> watching(ws::PresentationsWatched, ws::WatchPresentations,
                                                               &exporter);
        return RunGame(world, options, settings);
    }();
    const DemoSummary summary = SummaryOf(outcome);
    const PlaybackResult result = standIn.Finish(summary);

    const std::string stopped = "was not made: stopped by a signal";
    if (StopSignalled())
        return Complain(name, stopped, Failed);
    if (outcome.exitCode != 0)
        return Complain(name, "was not made: the game could not draw", Failed);
    if (!exporter.Problem().empty())
        return Complain(name, exporter.Problem(), Failed);
    // Stopped for the clip, the run ends where the demo holds more, which is
    // no fault. Nor can an earlier fault hide there: a playback out of step
    // hands the game a quit at once, so no frame starts after it, and all of
    // a clip comes from before the last frame start (its sound is rendered
    // at frame starts, its last picture presented before that frame).
    const bool clipped = exporter.StoppedForClip();
    if (!clipped && !result.outOfStep.empty())
        return Complain(options.playDemo, result.outOfStep, Failed);
    if (result.stopped)
        return Complain(name, stopped, Failed);
    problem = exporter.Finish();
    if (problem.empty() && StopSignalled())
        problem = stopped;
    const std::int64_t bytesWritten = file.Size();
    if (problem.empty())
        problem = file.Keep();
    if (!problem.empty())
        return Complain(name, problem, Failed);

    // Standard output may be the video itself.
    std::fprintf(name == "-" ? stderr : stdout, "%s\n",
                 (clipped ? StoppedLine(outcome.frames, outcome.gameMilliseconds) : SummaryLine(summary)).c_str());
    std::fflush(stdout);
    if (result.cut && !clipped)
        Complain(options.playDemo, "is cut short after " + std::to_string(demo->extent.cutAfterFrame) +
                                       " frames, where its recording stopped; the video ends there", 0);
    FinishedCounts counts;
    counts.frames = exporter.Frames();
    counts.frameRate = options.videoRate;
    counts.bytes = bytesWritten;
    counts.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    counts.encodingSeconds = exporter.EncodingProcessorSeconds();
    counts.drawingSeconds = ProcessProcessorSeconds() - processorAtStart - counts.encodingSeconds;
    std::fprintf(stderr, "%s\n%s\n", FinishedLine(counts).c_str(), ThreadsLine(exporter.Threads()).c_str());
    return 0;
}
