// SPDX-License-Identifier: GPL-2.0-or-later
// The marks of the viewer's bar, found by the game's own frames in a real
// run of the golden demo: as many points as its summary scored.
#include "app/kept_game_state.h"
#include "app/recorded_settings.h"
#include "common/build_config.h"
#include "demo/demo_file.h"
#include "demo/demo_summary.h"
#include "demo/playback.h"
#include "display/platform_outside.h"
#include "shell/game_flow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string GoldenDemo = VANTREL_TEST_GOLDEN_DEMO;

TEST(GoldenDemoMarks, EveryPointTheDemoScoredIsMarkedOnce)
{
    if (IsRelease10)
        GTEST_SKIP() << "the golden demo is of the current configuration";
    std::string problem;
    const auto demo = ReadPlayableDemo(GoldenDemo, problem);
    ASSERT_TRUE(demo) << problem;
    PlayerSettings settings;
    ASSERT_TRUE(SettingsOfPlayback(demo->settings, Pace::AsFastAsItCan, settings, problem)) << problem;
    // Every frame but the last runs unseen: the marks come from the steps alone.
    PlaybackOptions options(Pace::AsFastAsItCan);
    options.fromMs = demo->timing.gameMilliseconds;
    const auto madeObjects = KeepGameStateFor(options);
    GameOptions game;
    game.dataFolder = VANTREL_TEST_RUNTIME_DIR;
    const auto platform = MakePlatformOutside();
    Playback playback(*demo, options, *platform);
    const RunOutcome outcome = RunGame(playback, game, settings, madeObjects);
    const PlaybackResult result = playback.Finish(SummaryOf(outcome));
    ASSERT_EQ(result.outOfStep, "");
    ASSERT_EQ(outcome.score, 1);  // the summary's score
    EXPECT_TRUE(playback.Marks().Complete());
    EXPECT_EQ(playback.Marks().Of(MarkKind::Point).size(), 1u);
    // At the frame whose step tested its hit (demo_bar_e2e.sh jumps to it).
    EXPECT_EQ(playback.Marks().Of(MarkKind::Point), (std::set<std::uint32_t>{286}));
    // A game was started, so its first song took over once; the golden
    // demo steps to no other.
    // Its game starts at frame 13 (the first song takes over from the
    // start-up music) and steps the song three times.
    EXPECT_EQ(playback.Marks().Of(MarkKind::Song), (std::set<std::uint32_t>{13, 63, 130, 149}));
}

}  // namespace
