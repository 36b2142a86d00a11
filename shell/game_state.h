// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_catalogue.h"
#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/random.h"
#include "common/step_pace.h"
#include "game/ball.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "game/shot.h"
#include "world/scene_step.h"
#include "world/world_shape.h"

#include <optional>

// The game's state: every value a frame carries into the next, in one value
// that a run makes and owns for its length (shell/game_objects.h). The
// game's clock, the balls, the shot and the player with their stopwatches,
// the song, the scene's state (world/scene_step.h: the gun's sway, the
// grids' angles, the colour scheme, what the last step left for the
// picture), the flags, the keys and held actions, the random generator and
// the step schedule of a steady game. A run starts from a freshly made one;
// code below the shell is handed the parts it reads and changes. Copied, it
// is a kept state; assigned back, the frames that follow come out as they
// did after it was copied, given the same input (with the sounds' timeline
// and the display mode, which belong to the devices: shell/kept_game.h).
struct GameState {
    // What the stopwatches and the steady steps read: the outside clock at
    // the game's speed, from the game's first reading (start-up puts it up,
    // game/game_clock.h). Full speed: the outside clock itself.
    GameClock clock;
    // Made at their own steps of start-up (the balls draw their first resting
    // spots once the window is open, before the generator is reseeded).
    std::optional<BallTable> balls;
    std::optional<Shot> shot;
    std::optional<Player> player;
    int song = FirstSongSlot;
    SceneState scene;
    GameFlags flags;
    InputState input;
    // Starts where the world's grids left the generator's fixed start.
    RandomGenerator random = RandomAfterGrids();
    // Set by start-up for a game that takes steady steps, from the game's
    // start to its end; empty, the default: one step a frame. A steady game
    // reads the game's clock once a frame to count the frame's steps, and
    // runs the game's step alone (shell/game_step.h) for each of them but the
    // last, which the frame body takes. Kept with the rest: when the next step
    // falls due follows the readings before, so going back without it would
    // take other steps than the recording did.
    std::optional<StepSchedule> steadySteps;
};
