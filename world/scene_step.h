// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/game_flags.h"
#include "common/random.h"
#include "game/ball.h"
#include "game/player.h"
#include "world/colour_scheme.h"
#include "world/gun_sway.h"

class Shot;

// The world's part of the game's state beyond the objects: what its steps
// move (the gun's sway, the dome's and water's angles), the colour scheme,
// and what the last step left for the picture, so that drawing reads and
// changes nothing. A frame run unseen leaves it as a drawn one does. A new
// game starts from SceneState{}; it survives window re-creation.
struct SceneState {
    GunSway gun;
    double domeAngle = 0.0;  // degrees, within +-360
    double waterAngle = 0.0;
    int scheme = InitialSchemeIndex;  // the colour scheme's entry
    double domeTurn = 0.0;   // the turns the dome and water are drawn with:
    double waterTurn = 0.0;  // their angles before the wrap
    // The balls after their flights, before the shot's hits put any back.
    BallPlaces balls{};
    // The shot was in flight as the step began: a flight that ends in the
    // step is still drawn once.
    bool shotShown = false;
    // The tint the scene is drawn with: the colour scheme's as the step
    // before ended, white in the step after a window opened (a new GL
    // context's colour, which the scene always took up).
    SchemeColour tint = WhiteTint;
    SchemeColour nextTint = WhiteTint;
    // What a picture between steps starts from (world/scene_picture.h): the
    // sway before the last step, and the camera after the step before it
    // and after the last.
    GunSway gunBefore;
    CameraPose cameraBefore;
    CameraPose cameraAfter;
};

// The world's part of the step, after the player's: the gun sways if the
// player walked (flags.WalkedThisFrame), the dome and water turn, the flying
// balls fly in table order, then the shot flies and tests its hits; the balls
// draw from `random`, a hit scores on `flags`. Takes up the tint for this
// step's picture and keeps the scheme's for the next. Needs no GL context.
void StepScene(SceneState &scene, BallTable &balls, Shot &shot, Player &player, GameFlags &flags,
               RandomGenerator &random);

// A window has just opened: the next picture is drawn white.
void WindowOpened(SceneState &scene);
