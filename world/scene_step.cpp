// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/scene_step.h"

#include "common/game_flags.h"
#include "game/shot.h"
#include "world/gun_sway.h"
#include "world/height_grid.h"

void StepScene(SceneState &scene, BallTable &balls, Shot &shot, Player &player)
{
    scene.tint = scene.nextTint;
    scene.nextTint = ColourScheme[scene.scheme];
    scene.gunBefore = scene.gun;
    SwayGun(scene.gun, Flags.WalkedThisFrame);
    scene.domeTurn = TurnAngle(scene.domeAngle, CloudDome.Spin());
    scene.waterTurn = TurnAngle(scene.waterAngle, Water.Spin());
    for (Ball &ball : balls)
        if (ball.flying)
            ball.Update();
    scene.balls = PlacesOf(balls);
    scene.shotShown = shot.InFlight();
    if (scene.shotShown)
        shot.Update(player, balls);
    scene.cameraBefore = scene.cameraAfter;
    scene.cameraAfter = player.Pose();
}

void WindowOpened(SceneState &scene)
{
    scene.nextTint = WhiteTint;
}
