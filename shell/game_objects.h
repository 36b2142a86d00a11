// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_bank.h"
#include "assets/sound_catalogue.h"
#include "common/step_pace.h"
#include "game/ball.h"
#include "game/player.h"
#include "game/shot.h"
#include "world/scene_step.h"

#include <optional>

// The program's objects: the forty balls, the shot, the sound bank and the
// player, the current song, the scene's state (world/scene_step.h) and the
// step schedule of a steady game. Start-up makes each object at its own step
// (the balls draw their first resting spots before the generator is
// reseeded; the bank needs the window) and they live until the process ends;
// it starts the scene's state afresh once they are made, and every opening of
// the window marks it (WindowOpened).
struct GameObjects {
    std::optional<BallTable> balls;
    std::optional<Shot> shot;
    std::optional<SoundBank> sounds;
    std::optional<Player> player;
    int song = FirstSongSlot;
    SceneState scene;
    // Set by start-up for a game that takes steady steps, from the game's
    // start to its end; empty, the default: one step a frame. A steady game
    // reads the clock once a frame to count the frame's steps, and runs the
    // game's step alone (shell/game_step.h) for each of them but the last,
    // which the frame body takes.
    std::optional<StepSchedule> steadySteps;

    // True once start-up has made all four.
    bool Complete() const { return balls && shot && sounds && player; }
};

extern GameObjects Game;
