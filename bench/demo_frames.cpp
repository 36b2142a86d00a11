// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/demo_frames.h"

#include "app/recorded_settings.h"
#include "bench/passing_world.h"
#include "bench/reference_frames.h"
#include "common/data_files.h"
#include "common/outside_gate.h"
#include "demo/demo_summary.h"
#include "demo/playback.h"
#include "display/display.h"
#include "display/display_modes.h"
#include "display/platform_outside.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"
#include "shell/game_objects.h"

namespace {

// The playback as --timedemo plays it, with the pass put around the game's
// frame body and window openings.
class DemoPass final : public PassingWorld {
public:
    DemoPass(Playback &playback, AfterDemoFrame after) : PassingWorld(playback), after_(std::move(after)) {}

    // The run's objects, once it has made them.
    void Watch(const GameObjects &game) { game_ = &game; }

    bool PeekMessage(ws::WindowMessage &message) override;

private:
    void AroundFrame(const std::function<void(const FrameView &)> &gameFrame, const FrameView &view);

    AfterDemoFrame after_;
    const GameObjects *game_ = nullptr;
    bool around_ = false;
};

// The game's frame body, then what its picture showed.
void DemoPass::AroundFrame(const std::function<void(const FrameView &)> &gameFrame, const FrameView &view)
{
    const bool started = game_->flags.GameStarted;
    gameFrame(view);
    if (!started || game_->flags.GameOver || !game_->flags.Running)
        return;
    after_(GateTally().frames - 1, RecordOf(*game_));
}

// The first window message comes after start-up has set the frame body and
// opened the window (RunGame sets both before it asks): the pass puts itself
// around both there.
bool DemoPass::PeekMessage(ws::WindowMessage &message)
{
    if (!around_ && DrawFrame) {
        around_ = true;
        MakeRetainedLists();
        OnWindowCreated = [made = OnWindowCreated] {
            made();
            MakeRetainedLists();
        };
        DrawFrame = [this, gameFrame = DrawFrame](const FrameView &view) { AroundFrame(gameFrame, view); };
    }
    return PassingWorld::PeekMessage(message);
}

}  // namespace

std::string PlayDemoFrames(const PlayableDemo &demo, const DemoPlay &play, const AfterDemoFrame &after)
{
    DisplayMode = DisplayModeState{};  // the process's: a run starts in the first, as in a new process
    PlaybackOptions options;
    options.pace = Pace::AsFastAsItCan;
    options.screenshotFrames = play.screenshotFrames;
    if (play.row) {
        DisplayMode.ResolutionIndex = *play.row;
        options.sizeFromDisplayMode = true;
    }
    GameOptions launch;
    launch.windowed = play.windowed;
    launch.dataFolder = play.dataFolder;
    PlayerSettings settings;  // the demo's, as a playback runs under them
    std::string problem;
    if (!SettingsOfPlayback(demo.settings, options.pace, settings, problem))
        return problem;

    const auto platform = MakePlatformOutside();
    Playback playback(demo, options, *platform);
    DemoPass pass(playback, after);
    const RunOutcome outcome = RunGame(pass, launch, settings, [&pass](GameObjects &game) { pass.Watch(game); });
    SetDataSearchFolders({""});  // the working folder alone again, as before start-up
    const PlaybackResult result =
        playback.Finish(SummaryOf(outcome));
    DrawFrame = nullptr;
    if (outcome.exitCode != 0)
        return "the game ended with code " + std::to_string(outcome.exitCode);
    if (result.stopped)
        return "the playback was stopped";
    return result.outOfStep;
}

