// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/scripted_scene.h"

#include "common/action_code.h"
#include "shell/action_router.h"
#include "shell/frame_loop.h"
#include "shell/game_step.h"

#include <chrono>

namespace {
// The clock's reading at the scene's start; every stopwatch counts from its own reset.
constexpr std::uint32_t ScriptStart = 1000;
// One clock for the whole process, since the balls, shot and player get a plain function to read
// it. Starting a scene rewinds it for every game built on it, so two scenes cannot run
// interleaved.
std::uint32_t ScriptNow = ScriptStart;

// Counts the scene's own seed as the first try.
constexpr int SeedsToTry = 100;

}  // namespace

// The player and shot are dereferenced unchecked, so the game must already hold both, as it does
// after Start.
FrameRecord RecordOf(const GameObjects &game)
{
    const Player &player = *game.player;
    // The braces matter: gunHidden is not set below and stays false.
    FrameRecord record{};
    record.pitch = player.Pitch();
    record.yaw = player.Yaw();
    record.roll = 0.0;  // nothing turns the player about the view axis
    record.x = player.X();
    record.y = player.Y();
    record.z = player.Z();
    record.domeTurn = game.scene.domeTurn;
    record.domeAngle = game.scene.domeAngle;
    record.waterTurn = game.scene.waterTurn;
    record.waterAngle = game.scene.waterAngle;
    for (std::size_t i = 0; i < BallCount; ++i)
        record.balls[i] = {game.scene.balls[i].x, game.scene.balls[i].y, game.scene.balls[i].z};
    record.shotDrawn = game.scene.shotShown;
    // Copied even when the shot is not shown; DrawShot looks at shotDrawn first.
    record.shot = {game.shot->X(), game.shot->Y(), game.shot->Z()};
    record.gun = game.scene.gun;
    record.scheme = game.scene.scheme;
    record.tint = game.scene.tint;
    record.score = player.Score();
    return record;
}

std::uint32_t ScriptMilliseconds()
{
    return ScriptNow;
}

void AdvanceScript()
{
    ScriptNow += ScriptFrameMilliseconds;
}

ScriptedScene::ScriptedScene(std::uint32_t seed) : seed_(seed) {}

void ScriptedScene::Start(GameObjects &game) const
{
    ScriptNow = ScriptStart;
    // Assigning through the base replaces only the GameState part, so what GameObjects adds, such
    // as the sounds, survives.
    static_cast<GameState &>(game) = GameState{};
    // Must come before the balls, which are built on this generator.
    game.random = RandomGenerator(seed_);
    game.balls.emplace(game.random, ScriptMilliseconds);
    game.shot.emplace(ScriptMilliseconds);
    game.player.emplace(ScriptMilliseconds);
    game.scene.scheme = scheme_;
    RunAction(game, Code::ActNewGame);  // launches every ball and holds the song
    game.player->Look(pitch_);
    if (firing_)
        game.input.HoldAction(Code::ActFire);
    if (walking_)
        game.input.HoldAction(Code::ActForward);
}

LogicRun RunSceneUnseen(const ScriptedScene &scene, GameObjects &game, int frames)
{
    using Clock = std::chrono::steady_clock;
    LogicRun run;
    // `frames` must not be negative: the cast would make -1 a huge size and the reserve would
    // throw. Zero gives an empty run.
    run.frames.reserve(static_cast<std::size_t>(frames));
    run.seconds.reserve(static_cast<std::size_t>(frames));
    scene.Start(game);
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves before the step, so the first frame runs at 1016, not 1000.
        AdvanceScript();
        const Clock::time_point start = Clock::now();
        // The frame loop's part, then the game's step, as an unseen frame runs them.
        game.flags.WalkedThisFrame = false;
        RunHeldActions(game);
        StepGame(game);
        // Read before the record is taken, so the copying is not counted as logic.
        const Clock::time_point end = Clock::now();

        run.seconds.push_back(std::chrono::duration<double>(end - start).count());
        run.frames.push_back(RecordOf(game));
        // Once set it stays set, and the loop goes on, so both vectors get `frames` entries even
        // when the game ends early.
        run.gameOver = run.gameOver || game.flags.GameOver;
    }
    return run;
}

bool ChooseQuietSeed(ScriptedScene &scene, GameObjects &game, int frames)
{
    const std::uint32_t first = scene.Seed();
    // From seed 1 this tries 1 to 100, replaying the scene from its start each time. If all fail,
    // the scene keeps the last seed tried; either way `game` is left at the end of a run.
    for (std::uint32_t seed = first; seed < first + SeedsToTry; ++seed) {
        scene.SetSeed(seed);
        if (!RunSceneUnseen(scene, game, frames).gameOver)
            return true;
    }
    return false;
}
