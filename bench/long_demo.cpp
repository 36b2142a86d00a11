// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/long_demo.h"

#include "app/recorded_settings.h"
#include "bench/fixed_step_world.h"
#include "bench/frame_times.h"
#include "bench/player_script.h"
#include "common/data_files.h"
#include "demo/demo_summary.h"
#include "demo/recorder.h"
#include "display/display_modes.h"
#include "shell/frame_loop.h"
#include "shell/game_flow.h"

namespace {
// Any fixed calendar: it seeds the generator, so every recording is the same.
constexpr std::int64_t RecordedCalendar = 1700000000;
}  // namespace

LongDemo MakeLongDemo(const std::string &path, std::uint32_t gameSeconds)
{
    LongDemo made;
    const double start = Now().wallMs;
    DisplayMode = DisplayModeState{};  // the process's: a run starts in the first, as in a new process
    PlayerSettings settings;
    settings.vsync = false;  // the script's clock paces the game, not the display
    settings.pace = StepPace::Frame;
    const std::uint32_t frames = gameSeconds * 1000 / LongDemoFrameMilliseconds;
    FixedStepWorld world(LongDemoFrameMilliseconds, RecordedCalendar,
                         [frames](std::uint32_t frame) { return PlayerMessagesBefore(frame, frames); });
    GameOptions options;
    options.windowed = true;
    options.resolutionRow = 0;
    const auto recorder = Recorder::Start(path, RecordedSettingsOf(settings, options), world, made.problem);
    if (!recorder)
        return made;
    const RunOutcome outcome =
        RunGame(*recorder, options, settings, [&world](GameObjects &game) { world.WatchFlags(game.flags); });
    SetDataSearchFolders({""});  // the working folder alone again, as before start-up
    DrawFrame = nullptr;
    const DemoSummary summary = SummaryOf(outcome);
    made.summary = SummaryLine(summary);
    if (!recorder->Finish(summary))
        made.problem = "the recording could not be written whole";
    else if (outcome.exitCode != 0)
        made.problem = "the game ended with code " + std::to_string(outcome.exitCode);
    made.wallSeconds = (Now().wallMs - start) / 1000.0;
    return made;
}
