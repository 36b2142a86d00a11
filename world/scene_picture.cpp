// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/scene_picture.h"

#include "game/shot.h"
#include "world/world_shape.h"

#include <algorithm>

namespace {

constexpr double HalfTurn = 180;

// The turn from `from` to `to` the short way round: a yaw that crossed 0
// went from 0.5 to 359, not 358.5 degrees to the right.
double ShortTurn(double from, double to)
{
    double turn = to - from;
    if (turn > HalfTurn)
        turn -= 2 * HalfTurn;
    if (turn < -HalfTurn)
        turn += 2 * HalfTurn;
    return turn;
}

// `now` taken back by `back` (0 to 1) of the last step's move from `before`
// to `after`.
CameraPose CameraBack(const CameraPose &before, const CameraPose &after, const CameraPose &now, double back)
{
    CameraPose pose = now;
    pose.x -= back * (after.x - before.x);
    pose.y -= back * (after.y - before.y);
    pose.z -= back * (after.z - before.z);
    pose.yaw -= back * ShortTurn(before.yaw, after.yaw);
    pose.pitch = std::clamp(pose.pitch - back * (after.pitch - before.pitch), -90.0, 90.0);
    pose.roll -= back * (after.roll - before.roll);
    return pose;
}

GunSway SwayBetween(const GunSway &before, const GunSway &after, double fraction)
{
    GunSway sway = after;
    sway.GunOffsetX = before.GunOffsetX + fraction * (after.GunOffsetX - before.GunOffsetX);
    sway.GunOffsetY = before.GunOffsetY + fraction * (after.GunOffsetY - before.GunOffsetY);
    return sway;
}

}  // namespace

ScenePicture PictureOfStep(const SceneState &scene, const Shot &shot, const Player &player)
{
    ScenePicture picture;
    picture.camera = player.Pose();
    picture.tint = scene.tint;
    picture.domeTurn = scene.domeTurn;
    picture.domeAngle = scene.domeAngle;
    picture.waterTurn = scene.waterTurn;
    picture.waterAngle = scene.waterAngle;
    picture.balls = scene.balls;
    if (scene.shotShown)
        picture.shot = shot.Place();
    picture.gun = scene.gun;
    return picture;
}

ScenePicture PictureBetweenSteps(const SceneState &scene, const BallTable &balls, const Shot &shot,
                                 const Player &player, const StepMoment &moment, const GameClock &clock)
{
    const std::uint32_t gameReading = clock.ReadingAt(moment.reading);
    ScenePicture picture = PictureOfStep(scene, shot, player);
    const double back = 1 - moment.fraction;
    picture.camera = CameraBack(scene.cameraBefore, scene.cameraAfter, player.Pose(), back);
    // A step turns each grid by its spin; the wrap shifts turn and angle alike.
    picture.domeTurn -= back * CloudDome.Spin();
    picture.domeAngle -= back * CloudDome.Spin();
    picture.waterTurn -= back * Water.Spin();
    picture.waterAngle -= back * Water.Spin();
    for (std::size_t i = 0; i < BallCount; ++i)
        picture.balls[i] = balls[i].PlaceAt(gameReading);
    picture.shot.reset();
    if (shot.InFlight())
        picture.shot = shot.PlaceAt(gameReading, player);
    picture.gun = SwayBetween(scene.gunBefore, scene.gun, moment.fraction);
    return picture;
}
