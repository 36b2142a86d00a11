// SPDX-License-Identifier: GPL-2.0-or-later
// The frame-time benchmark. Plays a fixed, scripted scene through the game's
// own frame loop and frame body at every row of the resolution table and
// measures it against two references at the same size, then starts the real
// game program to see how soon it shows its first frame and how much memory
// it holds. scripts/run-bench.sh builds and runs it under a virtual display.
// First, though, it plays real games: the golden demo (and every demo named
// with --demo) through the game's own run, full screen, each frame against
// the retained frame of the same state.
// Options: --demo FILE (a demo to play besides the golden one; repeatable),
// --frames N (measured frames of each kind per round), --warmup N (frames
// left out at the start of each round), --rounds N (plays of the scene per
// resolution; 0: no scene), --launches N (short games of the real program),
// --full-games N (games of the real program played until a ball reaches the
// player), --videos 0 (no video row: see video_bench.h), --seeking 0 (no
// seeking row: see seek_bench.h), --seek-demo FILE (the ten-minute demo
// the seeking row plays: made there and kept when no file stands there;
// by default it is made in a folder of its own and removed).
#include "assets/sound_catalogue.h"
#include "assets/texture_set.h"
#include "bench/demo_bench.h"
#include "bench/frame_report.h"
#include "bench/frame_times.h"
#include "bench/game_launch.h"
#include "bench/long_demo.h"
#include "bench/picture_check.h"
#include "bench/reference_frames.h"
#include "bench/scripted_scene.h"
#include "bench/seek_bench.h"
#include "bench/video_bench.h"
#include "common/sound_request.h"
#include "display/display.h"
#include "display/platform_outside.h"
#include "shell/frame_body.h"
#include "shell/frame_loop.h"
#include "shell/game_objects.h"
#include "world/font.h"
#include "world/screenshot.h"
#include "world/world_scene.h"

#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The scripted scene's game, which the benchmark's frames run on.
GameObjects BenchGame;
struct Options {
    int warmup = 20;
    int frames = 200;
    int rounds = 3;
    int launches = 5;
    int fullGames = 1;
    double playSeconds = 3;
    bool videos = true;
    bool seeking = true;
    std::string seekDemo;
    std::vector<std::string> demos{VANTREL_BENCH_GOLDEN};
};

Options ParseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--frames") == 0)
            options.frames = std::max(1, value);
        else if (std::strcmp(argv[i], "--warmup") == 0)
            options.warmup = std::max(0, value);
        else if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = std::max(0, value);
        else if (std::strcmp(argv[i], "--demo") == 0)
            options.demos.push_back(argv[i + 1]);
        else if (std::strcmp(argv[i], "--launches") == 0)
            options.launches = std::max(0, value);
        else if (std::strcmp(argv[i], "--full-games") == 0)
            options.fullGames = std::max(0, value);
        else if (std::strcmp(argv[i], "--videos") == 0)
            options.videos = value != 0;
        else if (std::strcmp(argv[i], "--seeking") == 0)
            options.seeking = value != 0;
        else if (std::strcmp(argv[i], "--seek-demo") == 0)
            options.seekDemo = argv[i + 1];
    }
    return options;
}

// The seeking row's demo: ten minutes of game time.
constexpr std::uint32_t SeekDemoSeconds = 600;

constexpr const char *RetainedPictureName = "retained.bmp";
// Frames played from the scene's start before each view's pictures are
// compared: the balls are up and the shot is in flight.
constexpr int CaseFrames = 20;

void InFolder(const char *folder)
{
    if (chdir(folder) != 0)
        std::printf("cannot enter %s\n", folder);
}

// The three kinds of frame, one after another in the same turn of the game's
// frame loop, so that whatever else the machine does weighs on all of them
// alike: the game's frame (its share of the loop's turn, held actions and the
// frame body with its swap), then the retained frame of the same record, then
// the empty frame. The scene is played from its start; after the timed frames
// one more game frame runs with the screenshot key held, so the game writes
// it to `pictures` as it presents it, and the retained picture of the same
// record is written beside it.
struct FrameTimes {
    Intervals game;
    Intervals retained;
    Intervals empty;
};

FrameTimes TimeFrames(const ScriptedScene &scene, const LogicRun &run, int warmup, int frames,
                      const std::string &pictures)
{
    FrameTimes times;
    const int timed = warmup + frames;
    int drawn = 0;
    TimeStamp mark = Now();
    const auto lap = [&](Intervals &into) {
        const TimeStamp now = Now();
        if (drawn >= warmup) {
            into.wallMs.push_back(now.wallMs - mark.wallMs);
            into.cpuMs.push_back(now.cpuMs - mark.cpuMs);
            into.threadMs.push_back(now.threadMs - mark.threadMs);
        }
        mark = now;
    };
    DrawFrame = [&](const FrameView &view) {
        const FrameRecord &record = run.frames[static_cast<std::size_t>(drawn)];
        RunGameFrame(BenchGame, view);
        if (drawn == timed) {
            BenchGame.input.ReleaseAction(Code::ActScreenshot);
            InFolder(VANTREL_BENCH_DATA);
            DrawRetainedPicture(record);
            WriteScreenshot((pictures + "/" + RetainedPictureName).c_str());
            ws::SwapBuffers();
            BenchGame.flags.Running = false;
            return;
        }
        lap(times.game);
        DrawRetainedFrame(record);
        lap(times.retained);
        DrawEmptyFrame();
        lap(times.empty);
        AdvanceScript();
        if (++drawn == timed) {
            BenchGame.input.HoldAction(Code::ActScreenshot);
            InFolder(pictures.c_str());
        }
    };
    scene.Start(BenchGame);
    AdvanceScript();
    BenchGame.flags.Running = true;
    mark = Now();
    RunFrameLoop(BenchGame);
    BenchGame.flags.Running = true;
    DrawFrame = nullptr;
    return times;
}

void MeasureResolution(ScriptedScene &scene, const Options &options, const std::string &folder)
{
    const std::string gamePicture = folder + "/" + ScreenshotFileName;
    const std::string retainedPicture = folder + "/" + RetainedPictureName;
    const Resolution view = DisplayMode.CurrentResolution();
    const int total = options.warmup + options.frames;
    Pooled game, retained, empty;
    std::vector<double> logicMs;
    PictureComparison pictures{0, 1.0};
    bool gameOver = false;
    for (int round = 0; round < options.rounds; ++round) {
        const LogicRun run = RunSceneUnseen(scene, BenchGame, total + 1);
        for (std::size_t i = static_cast<std::size_t>(options.warmup); i < static_cast<std::size_t>(total); ++i)
            logicMs.push_back(run.seconds[i] * 1000.0);
        const FrameTimes times = TimeFrames(scene, run, options.warmup, options.frames, folder);
        gameOver = gameOver || BenchGame.flags.GameOver;
        game.Add(times.game);
        retained.Add(times.retained);
        empty.Add(times.empty);
        const PictureComparison compared = ComparePictures(gamePicture, retainedPicture);
        if (compared.different != 0 || compared.drawnShare < pictures.drawnShare)
            pictures = compared;
    }

    std::printf("%4d x %4d\n", view.width, view.height);
    PrintRow("game", game);
    PrintRow("retained", retained);
    PrintRow("clear+swap", empty);
    PrintRatio("game / retained", game, retained);
    PrintRatio("game / clear+swap", game, empty);
    PrintRatio("retained / clear+swap", retained, empty);
    std::printf("  logic      mean %.4f ms  median %.4f ms  p95 %.4f ms: %.3f%% of the game's median frame\n",
                Mean(logicMs), Median(logicMs), Percentile(logicMs, 0.95), 100.0 * Mean(logicMs) / Median(game.wall));
    PrintPictureVerdict(pictures);
    std::remove(gamePicture.c_str());
    std::remove(retainedPicture.c_str());
    PrintCaseVerdict(CompareCases(scene, BenchGame, CaseFrames, VANTREL_BENCH_DATA, folder));
    if (gameOver)
        std::printf("  the scene ended in a contact: the numbers are not of the scripted scene\n");
    std::fflush(stdout);
}

// Wall-clock milliseconds of the start-up steps.
struct StartUpTimes {
    double window = 0;
    double textures = 0;
    double worldLists = 0;
    double benchLists = 0;  // the retained frame's own, not the game's
    double soundDevice = 0;
    double sounds = 0;
};

// Milliseconds since `step`, which moves on to now.
double Lap(TimeStamp &step)
{
    const TimeStamp now = Now();
    const double ms = now.wallMs - step.wallMs;
    step = now;
    return ms;
}

// Opens the first window and takes the rest of start-up's steps as the game
// takes them (sound bank, sound catalogue), timing each. Every
// later opening makes the texture set, the world's lists and the retained
// frame's lists again.
StartUpTimes StartLikeTheGame()
{
    DisplayMode.FullScreen = false;  // a window of each size on the test display
    DisplayMode.ResolutionIndex = 0;
    static StartUpTimes startUp;
    OnWindowCreated = [] {
        const bool first = startUp.textures == 0;
        TimeStamp step = Now();
        LoadTextureSet();
        BuildGlyphLists(FontTexture.glName);
        if (first)
            startUp.textures = Lap(step);
        RebuildWorld();
        if (first)
            startUp.worldLists = Lap(step);
        MakeRetainedLists();
        if (first)
            startUp.benchLists = Lap(step);
    };
    TimeStamp step = Now();
    if (!ActCreateWindow()) {
        std::printf("no window: run under an X display\n");
        std::exit(1);
    }
    startUp.window = Lap(step) - startUp.textures - startUp.worldLists - startUp.benchLists;
    BenchGame.sounds = &GameSounds.emplace();
    startUp.soundDevice = Lap(step);
    BindSoundRequests([](int slot) { BenchGame.sounds->Play(slot, false); });
    LoadSoundCatalogue(*BenchGame.sounds);
    startUp.sounds = Lap(step);
    MakeRetainedLists();
    return startUp;
}

void MeasureFrames(const Options &options)
{
    char folderName[] = "/tmp/vantrel-bench-XXXXXX";
    if (mkdtemp(folderName) == nullptr) {
        std::printf("no folder for the pictures\n");
        std::exit(1);
    }
    const std::string folder = folderName;
    // The scene's frames take the platform's messages and clock, as play does.
    const auto platform = MakePlatformOutside();
    const GateOpening opening(*platform);
    const StartUpTimes startUp = StartLikeTheGame();
    std::printf("renderer: %s; %d + %d frames per pass, %d rounds; load average %s\n",
                reinterpret_cast<const char *>(glGetString(GL_RENDERER)), options.warmup, options.frames,
                options.rounds, LoadAverage().c_str());
    const auto scene = std::make_unique<ScriptedScene>(1u);
    if (!ChooseQuietSeed(*scene, BenchGame, options.warmup + options.frames + 1)) {
        std::printf("no seed keeps the balls off the player for that many frames\n");
        std::exit(1);
    }
    std::printf("start-up steps in this process (640 x 480 window): window and GL context %.0f ms, texture set %.0f ms, "
                "world lists %.0f ms, sound device %.0f ms, sound catalogue %.0f ms\n",
                startUp.window, startUp.textures, startUp.worldLists, startUp.soundDevice, startUp.sounds);
    std::printf("scene: seed %u, %u ms of game time per frame\n\n", scene->Seed(), ScriptFrameMilliseconds);

    for (int row = 0; row < ResolutionCount; ++row) {
        if (row > 0 && !ActNextResolution(BenchGame.input))
            std::exit(1);
        MeasureResolution(*scene, options, folder);
    }
    BenchGame.sounds->StopAll();
    ActDestroyWindow();
    rmdir(folder.c_str());
}

void PrintLaunch(const char *what, const GameLaunch &launch)
{
    if (!launch.ok) {
        std::printf("  %s failed: %s\n", what, launch.failure.c_str());
        return;
    }
    std::printf("  %s: first frame %.0f ms after the process was made, peak resident %.1f MB%s\n", what,
                launch.firstFrameSeconds * 1000.0, static_cast<double>(launch.peakResidentKb) / 1024.0,
                launch.endedByItself ? " (a ball reached the player: the end text ran)" : "");
}

// Several short games ended with Escape, then games played to their end, so
// the end text's memory counts too.
void MeasureLaunches(const Options &options)
{
    if (options.launches == 0 && options.fullGames == 0)
        return;
    std::printf("\nthe real program (%s): %d games of %.0f s ended with Escape, %d played to their end\n",
                VANTREL_BENCH_GAME, options.launches, options.playSeconds, options.fullGames);
    std::vector<double> firstFrames;
    long peak = 0;
    for (int run = 0; run < options.launches + options.fullGames; ++run) {
        const bool toTheEnd = run >= options.launches;
        const GameLaunch launch = LaunchGame(VANTREL_BENCH_GAME, VANTREL_BENCH_PROBE, VANTREL_BENCH_DATA,
                                             options.playSeconds, toTheEnd);
        PrintLaunch((std::string(toTheEnd ? "to the end " : "run ") + std::to_string(run + 1)).c_str(), launch);
        if (!launch.ok)
            continue;
        firstFrames.push_back(launch.firstFrameSeconds * 1000.0);
        peak = std::max(peak, launch.peakResidentKb);
    }
    if (firstFrames.empty())
        return;
    std::printf("  first frame: median %.0f ms (%.0f-%.0f); peak resident memory %.1f MB\n", Median(firstFrames),
                *std::min_element(firstFrames.begin(), firstFrames.end()),
                *std::max_element(firstFrames.begin(), firstFrames.end()), static_cast<double>(peak) / 1024.0);
}

// Makes the ten-minute demo, then seeks in it.
void MeasureSeekingInLongDemo(const Options &options)
{
    std::string path = options.seekDemo;
    std::string folder;
    if (path.empty()) {
        char folderName[] = "/tmp/vantrel-seek-XXXXXX";
        if (mkdtemp(folderName) == nullptr) {
            std::printf("no folder for the seeking row's demo\n");
            return;
        }
        folder = folderName;
        path = folder + "/ten-minutes.demo";
    }
    if (access(path.c_str(), F_OK) != 0) {
        const LongDemo made = MakeLongDemo(path, SeekDemoSeconds);
        std::printf("\n%s: made for seeking in %.0f s, %s%s%s\n", path.c_str(), made.wallSeconds,
                    made.summary.c_str(), made.problem.empty() ? "" : "; ", made.problem.c_str());
        std::fflush(stdout);
        if (!made.problem.empty())
            return;
    }
    MeasureSeeking(path);
    if (!folder.empty()) {
        std::remove(path.c_str());
        rmdir(folder.c_str());
    }
}
}  // namespace

int main(int argc, char **argv)
{
    const Options options = ParseOptions(argc, argv);
    // The art and sounds are read relative to the working directory.
    if (chdir(VANTREL_BENCH_DATA) != 0) {
        std::printf("no data folder %s\n", VANTREL_BENCH_DATA);
        return 1;
    }
    for (const std::string &demo : options.demos)
        MeasureDemo(demo);
    if (options.seeking)
        MeasureSeekingInLongDemo(options);
    if (options.rounds > 0)
        MeasureFrames(options);
    MeasureLaunches(options);
    if (options.videos)
        MeasureVideos(VANTREL_BENCH_GAME, VANTREL_BENCH_GOLDEN);
    return 0;
}
