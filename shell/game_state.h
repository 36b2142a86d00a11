// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "assets/sound_timeline.h"
#include "common/game_flags.h"
#include "common/held_actions.h"
#include "common/step_pace.h"
#include "display/display_modes.h"
#include "game/ball.h"
#include "game/player.h"
#include "game/shot.h"
#include "world/gun_sway.h"
#include "world/scene_step.h"

#include <cstdint>
#include <optional>

// Everything that makes one frame of the game differ from another, taken
// between two frames: the objects, the scene's state (world/scene_step.h),
// the flags, the keys and held actions, the song, the random generator,
// where the sounds stand, the display mode and the step schedule.
// Put back, the frames that follow come out as they did after it was taken,
// given the same input. A playback keeps these to go back in a demo.
struct GameState {
    BallTable balls;
    Shot shot;
    Player player;
    GameFlags flags;
    InputState input;
    SceneState scene;
    int song = 0;
    std::uint32_t random = 0;
    SoundTimeline sounds;
    DisplayModeState display;
    // A steady game's: when the next step falls due follows the readings
    // before, so going back without it would take other steps than the
    // recording did.
    std::optional<StepSchedule> steadySteps;
};

// Needs complete game objects (start-up has made them).
GameState SaveGameState();
// A display mode other than the current one re-opens the window in it.
void RestoreGameState(const GameState &state);
