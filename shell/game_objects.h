// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_bank.h"
#include "assets/story_captions.h"
#include "shell/game_state.h"

#include <optional>
#include <vector>

// What a run's frames work on: the game's state (shell/game_state.h), which
// the run makes and owns for its length (shell/game_flow.h), and the sound
// bank that plays it, a device. Every opening of the window marks the
// scene's state (WindowOpened).
struct GameObjects : GameState {
    SoundBank *sounds = nullptr;  // GameSounds once start-up has made it
    // The story's captions, read at start-up when the run shows them; empty:
    // none are drawn, and the pictures are those of the game without them.
    std::vector<Caption> captions;

    // True once start-up has made the balls, the shot, the bank and the player.
    bool Complete() const { return balls && shot && sounds && player; }
};

// The sound bank, made by each run's start-up once its window is open (it
// replaces the one before). It lives on after the run, until the next run
// makes its own or the process ends, so what it still plays after the run's
// last frame sounds on, as a video renders it.
extern std::optional<SoundBank> GameSounds;
