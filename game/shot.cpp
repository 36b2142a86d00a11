// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/shot.h"

#include <cmath>

#include "common/game_flags.h"
#include "common/random.h"
#include "game/player.h"

namespace {
// Carries a single shot from the eye until it leaves a box or hits a ball. Fire stores the start
// point and speeds; Update and PlaceAt both go through PlaceAfter, which computes the place from
// the time since firing rather than adding up steps. Only Update stores the place, ends the flight
// and scores.
constexpr double ShotSpeed = 1500;
constexpr double ArenaBoxXZ = 515;
constexpr double CeilingY = 300;
constexpr double FloorY = 0;
}  // namespace

Shot::Shot(MillisecondClock clock) : flightStopwatch_(clock) {}

void Shot::Fire(const Player &player)
{
    if (inFlight_)
        return;
    flightStopwatch_.Reset();
    inFlight_ = true;
    startX_ = -player.X();
    startY_ = -player.Y();
    startZ_ = -player.Z();
    // Yaw alone shapes the stored horizontal speeds; PlaceAfter applies the pitch's share.
    speedX_ = std::sin(player.YawRadians()) * ShotSpeed;
    speedZ_ = std::cos(player.YawRadians()) * -ShotSpeed;
    speedY_ = std::sin(player.PitchRadians()) * -ShotSpeed;
}

SpritePlace Shot::PlaceAfter(double t, const Player &player) const
{
    // At pitch 30 (down) speedY_ is -750 and this factor about 0.866, so a shot at yaw 0 covers
    // about 1299 units a second along -z.
    const double horizontal = std::cos(player.PitchRadians());
    return {horizontal * (speedX_ * t) + startX_, speedY_ * t + startY_, horizontal * (speedZ_ * t) + startZ_};
}

SpritePlace Shot::PlaceAt(std::uint32_t reading, const Player &player) const
{
    return PlaceAfter(flightStopwatch_.ElapsedSecondsAt(reading), player);
}

void Shot::Update(Player &player, BallTable &balls, GameFlags &flags, RandomGenerator &random)
{
    flightStopwatch_.Update();
    const SpritePlace place = PlaceAfter(flightStopwatch_.ElapsedSeconds(), player);
    x_ = place.x;
    y_ = place.y;
    z_ = place.z;

    if (z_ > ArenaBoxXZ || z_ < -ArenaBoxXZ)
        inFlight_ = false;
    if (y_ > CeilingY || y_ < FloorY)
        inFlight_ = false;
    if (x_ > ArenaBoxXZ || x_ < -ArenaBoxXZ)
        inFlight_ = false;

    // Still runs after the box ended the flight: that is how the resting
    // balls beyond the far wall (z = -550) can be hit.
    for (Ball &ball : balls) {
        // The loop goes on after a hit: a shot inside two balls relaunches both and scores 2.
        if (ball.HitTest(x_, y_, z_)) {
            inFlight_ = false;
            ball.Reset(random);
            ball.Launch(random);
            player.AddPoint(flags);
        }
    }
}
