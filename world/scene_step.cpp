// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/scene_step.h"

#include "game/shot.h"
#include "world/gun_sway.h"
#include "world/world_shape.h"

// Advances the scene by one step, moving sway, grids and balls before the shot, and keeps the
// earlier gun and camera values so that pictures can be blended between steps.
void StepScene(SceneState &scene, BallTable &balls, Shot &shot, Player &player, GameFlags &flags,
               RandomGenerator &random)
{
    scene.tint = scene.nextTint;
    scene.nextTint = ColourScheme[scene.scheme];
    scene.gunBefore = scene.gun;
    SwayGun(scene.gun, flags.WalkedThisFrame);
    scene.domeTurn = TurnAngle(scene.domeAngle, CloudDome.Spin());
    scene.waterTurn = TurnAngle(scene.waterAngle, Water.Spin());
    for (Ball &ball : balls)
        if (ball.flying)
            ball.Update(random);
    // Recorded before the shot's update, which is handed the same balls.
    scene.balls = PlacesOf(balls);
    scene.shotShown = shot.InFlight();
    if (scene.shotShown)
        shot.Update(player, balls, flags, random);
    scene.cameraBefore = scene.cameraAfter;
    scene.cameraAfter = player.Pose();
}

void WindowOpened(SceneState &scene)
{
    // StepScene shows nextTint before reloading it, so the next step is untinted whatever the
    // scheme.
    scene.nextTint = WhiteTint;
}
