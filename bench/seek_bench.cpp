// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/seek_bench.h"

#include "app/kept_game_state.h"
#include "app/recorded_settings.h"
#include "bench/frame_report.h"
#include "bench/frame_times.h"
#include "bench/passing_world.h"
#include "bench/process_memory.h"
#include "bench/seek_plan.h"
#include "common/data_files.h"
#include "common/virtual_keys.h"
#include "demo/demo_file.h"
#include "demo/demo_summary.h"
#include "demo/demo_timing.h"
#include "demo/playback.h"
#include "demo/viewer_controls.h"
#include "display/window_system.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/kept_game.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>

namespace {

constexpr std::uint32_t PlanSeed = 1;
constexpr int SeeksEachWay = 20;
// Every distance from a kept place, so the worst step is among them.
constexpr int StepsBack = static_cast<int>(KeptFrameInterval);
// A press whose picture has not come by then is given up, and the run with it.
constexpr double GiveUpMs = 60000;

struct TimedPress {
    SeekKind kind;
    std::uint32_t from;   // the frame on the screen when the key was handed over
    std::uint32_t to;     // the frame it asked for
    std::uint32_t shown;  // the first frame presented after it: `to` unless the playback missed
    double ms;
};

// The steady clock alone: the viewer reads it at every look at the queue,
// unseen frames' too, and the processor clocks Now() also reads are system
// calls that would weigh on the very seeks timed.
double WallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ws::WindowMessage Key(ws::WindowMessage::Kind kind, int key)
{
    ws::WindowMessage message;
    message.kind = kind;
    message.key = key;
    return message;
}

// The live world the playback takes the viewer's keys from: it hands over
// the plan's presses one by one, the next only once the last one's frame has
// been presented and the plan's time of watching has passed, and times each.
// The frame a key asks for is worked out beside the playback, by controls of
// its own given the same presses and the same frame on the screen.
class ScriptedViewer final : public OutsideWorld, public ws::PresentationWatcher {
public:
    ScriptedViewer(std::vector<ViewerPress> plan, const std::vector<std::uint32_t> &frameStarted)
        : plan_(std::move(plan)), controls_(frameStarted)
    {
    }

    std::uint32_t Clock() override { return static_cast<std::uint32_t>(WallMs()); }
    std::int64_t Calendar() override { return 0; }
    bool PeekMessage(ws::WindowMessage &message) override;
    bool YesNo(const char *, const char *, ws::MessageIcon) override { return false; }
    void Ok(const char *, const char *, ws::MessageIcon) override {}
    FrameView FrameStarts(std::uint32_t) override { return {}; }
    std::uint32_t PadClock() override { return Clock(); }
    bool StepsSteadily(StepPace, bool) override { return false; }  // the playback answers the game

    // The playback started frame `frame`, to be shown or run unseen.
    void Started(std::uint32_t frame, bool shown);
    void Presenting(std::optional<std::uint32_t>) override { presenting_ = true; }
    // The game asks for its next message: a picture being presented has
    // been swapped in since. Drawing is only finished there: the renderer
    // rasterises what it was sent as the picture is swapped.
    void AfterSwap();

    const std::vector<TimedPress> &Times() const { return times_; }
    const std::string &Problem() const { return problem_; }
    long ResidentKbBefore() const { return residentBefore_; }
    long ResidentKbAfter() const { return residentAfter_; }

private:
    struct Awaited {
        TimedPress press;
        double handedMs;
        bool startedSince = false;  // a frame to be shown started after the key was handed
    };

    void HandOver(const ViewerPress &press, double now);
    void NextAfter(double now);
    void GiveUp(const std::string &problem);

    std::vector<ViewerPress> plan_;
    std::size_t next_ = 0;
    ViewerControls controls_;
    std::deque<ws::WindowMessage> waiting_;
    std::optional<std::uint32_t> shown_;
    std::optional<Awaited> awaited_;
    std::optional<double> dueMs_;
    bool presenting_ = false;
    bool escaped_ = false;
    std::vector<TimedPress> times_;
    std::string problem_;
    long residentBefore_ = 0;
    long residentAfter_ = 0;
};

void ScriptedViewer::Started(std::uint32_t frame, bool shown)
{
    if (!shown)
        return;
    shown_ = frame;
    if (awaited_)
        awaited_->startedSince = true;
}

void ScriptedViewer::NextAfter(double now)
{
    if (next_ < plan_.size())
        dueMs_ = now + plan_[next_].afterSeconds * 1000.0;
    else
        dueMs_ = now;
}

void ScriptedViewer::AfterSwap()
{
    if (!presenting_)
        return;
    presenting_ = false;
    const double now = WallMs();
    if (!dueMs_ && !awaited_) {  // the first picture
        residentBefore_ = ProcessStatusKb(getpid(), "VmRSS");
        NextAfter(now);
        return;
    }
    if (!awaited_ || !awaited_->startedSince)
        return;
    awaited_->press.shown = *shown_;
    awaited_->press.ms = now - awaited_->handedMs;
    times_.push_back(awaited_->press);
    awaited_.reset();
    NextAfter(now);
}

void ScriptedViewer::GiveUp(const std::string &problem)
{
    if (problem_.empty())
        problem_ = problem;
    awaited_.reset();
    next_ = plan_.size();
    dueMs_ = WallMs();
}

void ScriptedViewer::HandOver(const ViewerPress &press, double now)
{
    using Kind = ws::WindowMessage::Kind;
    if (press.shift)
        waiting_.push_back(Key(Kind::KeyDown, VkShift));
    waiting_.push_back(Key(Kind::KeyDown, press.key));
    waiting_.push_back(Key(Kind::KeyUp, press.key));
    if (press.shift)
        waiting_.push_back(Key(Kind::KeyUp, VkShift));
    controls_.Press(press.key, press.shift, *shown_);
    if (press.kind == SeekKind::Marks)  // controls of no marks: the look ahead comes back to the next frame
        awaited_ = Awaited{{press.kind, *shown_, *shown_ + 1, 0, 0}, now};
    else if (const auto target = controls_.TakeTarget())
        awaited_ = Awaited{{press.kind, *shown_, *target, 0, 0}, now};
    else
        NextAfter(now);
}

bool ScriptedViewer::PeekMessage(ws::WindowMessage &message)
{
    const double now = WallMs();
    if (awaited_ && now - awaited_->handedMs > GiveUpMs)
        GiveUp(std::string("no picture came for a press of ") + SeekKindName(awaited_->press.kind));
    if (waiting_.empty() && !awaited_ && dueMs_ && now >= *dueMs_ && shown_) {
        if (next_ < plan_.size()) {
            HandOver(plan_[next_++], now);
        } else if (!escaped_) {
            escaped_ = true;
            residentAfter_ = ProcessStatusKb(getpid(), "VmRSS");
            waiting_.push_back(Key(ws::WindowMessage::Kind::KeyDown, VkEscape));
        }
    }
    if (waiting_.empty())
        return false;
    message = waiting_.front();
    waiting_.pop_front();
    return true;
}

// Around the playback in the gate, to tell the viewer which frame starts
// and when the game is past its swap.
class SeekPass final : public PassingWorld {
public:
    SeekPass(Playback &playback, ScriptedViewer &viewer) : PassingWorld(playback), viewer_(viewer) {}

    FrameView FrameStarts(std::uint32_t frame) override
    {
        const FrameView view = PassingWorld::FrameStarts(frame);
        // A frame put back counts from there.
        viewer_.Started(view.countFrom ? view.countFrom->frames - 1 : frame, view.shown);
        return view;
    }
    bool PeekMessage(ws::WindowMessage &message) override
    {
        viewer_.AfterSwap();
        return PassingWorld::PeekMessage(message);
    }

private:
    ScriptedViewer &viewer_;
};

void PrintKind(SeekKind kind, const std::vector<TimedPress> &times, const ViewerControls &frames, double frameMs)
{
    std::vector<double> ms;
    const TimedPress *worst = nullptr;
    const TimedPress *missed = nullptr;
    int misses = 0;
    for (const TimedPress &press : times) {
        if (press.kind != kind)
            continue;
        if (press.shown != press.to) {
            ++misses;
            missed = &press;
            continue;
        }
        ms.push_back(press.ms);
        if (!worst || press.ms > worst->ms)
            worst = &press;
    }
    const auto at = [&frames](std::uint32_t frame) { return frames.StartOf(frame) / 1000.0; };
    if (worst)
        std::printf("  %-12s %2zu: median %7.1f ms (%5.1f frame times), worst %7.1f ms (%5.1f frame times; %.1f s to "
                    "%.1f s, frame %u to %u)\n",
                    SeekKindName(kind), ms.size(), Median(ms), Median(ms) / frameMs, worst->ms, worst->ms / frameMs,
                    at(worst->from), at(worst->to), worst->from, worst->to);
    if (missed)
        std::printf("  %-12s %2d showed another frame than the one asked for, the last frame %u where %u was asked "
                    "for from %u\n",
                    SeekKindName(kind), misses, missed->shown, missed->to, missed->from);
}

// A seek forward runs every frame between unseen: its time per second of
// game time skipped.
void PrintForwardRate(const std::vector<TimedPress> &times, const ViewerControls &frames)
{
    std::vector<double> perSecond;
    for (const TimedPress &press : times)
        if ((press.kind == SeekKind::Forward || press.kind == SeekKind::End) && press.to > press.from &&
            press.shown == press.to)
            perSecond.push_back(press.ms * 1000.0 / (frames.StartOf(press.to) - frames.StartOf(press.from)));
    if (!perSecond.empty())
        std::printf("  seeking forward: median %.2f ms per second of game time skipped (%.1f-%.1f)\n",
                    Median(perSecond), *std::min_element(perSecond.begin(), perSecond.end()),
                    *std::max_element(perSecond.begin(), perSecond.end()));
}

}  // namespace

void MeasureSeeking(const std::string &path)
{
    std::string problem;
    const auto demo = ReadPlayableDemo(path, problem);
    PlayerSettings settings;
    if (!demo || !SettingsOfPlayback(demo->settings, Pace::RealTime, settings, problem)) {
        std::printf("%s: %s\n", path.c_str(), problem.c_str());
        return;
    }
    const DemoTiming &timing = demo->timing;
    const ViewerControls frames(timing.frameStarted);
    const double frameMs = static_cast<double>(timing.gameMilliseconds) / frames.LastFrame();
    const std::string loadBefore = LoadAverage();

    DisplayMode = DisplayModeState{};  // the process's: a run starts in the first, as in a new process
    PlaybackOptions options(Pace::RealTime);
    options.viewerControls = true;
    const auto keptRun = KeepGameStateFor(options);
    std::size_t kept = 0;
    options.keepGame = [keep = options.keepGame, &kept] {
        ++kept;
        return keep();
    };
    ScriptedViewer viewer(SeekPlan(PlanSeed, SeeksEachWay, StepsBack), timing.frameStarted);
    Playback playback(*demo, options, viewer);
    SeekPass pass(playback, viewer);
    GameOptions launch;
    launch.windowed = true;
    launch.resolutionRow = 0;
    ws::WatchPresentations(&viewer);
    const RunOutcome outcome = RunGame(pass, launch, settings, keptRun);
    ws::WatchPresentations(nullptr);
    SetDataSearchFolders({""});  // the working folder alone again, as before start-up
    DrawFrame = nullptr;
    const PlaybackResult result = playback.Finish(SummaryOf(outcome));

    std::printf("\nseeking in %s: %u frames, %.1f s of game time, %.1f ms a frame; played in real time in a 640 x 480 "
                "window (load average %s before, %s after)\n",
                path.c_str(), frames.LastFrame() + 1, timing.gameMilliseconds / 1000.0, frameMs, loadBefore.c_str(),
                LoadAverage().c_str());
    if (!result.outOfStep.empty() || !viewer.Problem().empty() || outcome.exitCode != 0)
        std::printf("  the run went wrong: %s%s (exit code %d)\n", result.outOfStep.c_str(), viewer.Problem().c_str(),
                    outcome.exitCode);
    std::printf("  from the key handed over to the frame it asks for presented, its swap done (targets: a seek 500 ms, "
                "a step back %.1f ms, two frame times):\n", 2 * frameMs);
    for (SeekKind kind : {SeekKind::Marks, SeekKind::Forward, SeekKind::Back, SeekKind::End, SeekKind::Home,
                          SeekKind::Pause, SeekKind::StepBack, SeekKind::StepForward})
        PrintKind(kind, viewer.Times(), frames, frameMs);
    PrintForwardRate(viewer.Times(), frames);
    const auto mb = [](double size) { return size / (1024.0 * 1024.0); };
    const double before = static_cast<double>(viewer.ResidentKbBefore()) * 1024.0;
    const double after = static_cast<double>(viewer.ResidentKbAfter()) * 1024.0;
    std::printf("  kept states: %zu places x %zu bytes = %.1f MB; resident memory %.1f MB at the first picture, "
                "%.1f MB after the seeks (%+.1f MB)\n",
                kept, sizeof(KeptGame), mb(static_cast<double>(kept * sizeof(KeptGame))), mb(before), mb(after),
                mb(after - before));
    std::fflush(stdout);
}
