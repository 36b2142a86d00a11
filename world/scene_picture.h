// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/step_pace.h"
#include "game/ball.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "world/colour_scheme.h"
#include "world/gun_sway.h"
#include "world/scene_step.h"

#include <optional>

class Shot;

// Everything one picture of the scene shows, worked out before any GL call
// so that drawing (world/world_scene.h) only puts it on the screen.
struct ScenePicture {
    CameraPose camera;
    SchemeColour tint = WhiteTint;
    double domeTurn = 0, domeAngle = 0;    // as HeightGrid::DrawList takes them
    double waterTurn = 0, waterAngle = 0;
    BallPlaces balls{};
    std::optional<SpritePlace> shot;  // none: the shot does not show
    GunSway gun;
};

// The last step as it left the scene: the picture of a frame at one step a
// frame, as the game has always drawn it.
ScenePicture PictureOfStep(const SceneState &scene, const Shot &shot, const Player &player);

// A picture at the steady pace, `moment.fraction` of the way between the
// last two steps. The camera, the dome's and the water's turns and the gun's
// sway are where they are that far between the two steps (so a picture lags
// the last step by up to a step, and motion is smooth at any refresh rate);
// the camera keeps the mouse's turns since the last step. The balls and the
// shot are where their flights have them at the frame's own time: the gate's
// reading `moment.reading` on `clock`, the game's clock their stopwatches
// read. The shot shows while in flight. A fraction past 1 carries the
// camera, the grids and the sway on as the last step moved them.
ScenePicture PictureBetweenSteps(const SceneState &scene, const BallTable &balls, const Shot &shot,
                                 const Player &player, const StepMoment &moment, const GameClock &clock);
