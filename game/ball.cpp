// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/ball.h"

#include <utility>

#include "common/random.h"
#include "common/sound_request.h"
#include "game/game_config.h"

namespace {
constexpr double BallGravity = 4.80665;  // the balls' own, lighter than the player's
constexpr double RestHeight = 60;
constexpr double RestDepth = -550;
constexpr double RelaunchBelow = -5;
constexpr double HitHalfSize = 15;

// The braced list builds the balls one after another from index 0, so their
// resting spots take the random numbers in table order.
template <std::size_t... I>
std::array<Ball, BallCount> MakeBalls(MillisecondClock clock, std::index_sequence<I...>)
{
    return {{((void)I, Ball(clock))...}};
}
}  // namespace

Ball::Ball(MillisecondClock clock) : flightStopwatch(clock)
{
    Reset();
}

void Ball::Reset()
{
    x = RandomBelow(1000) - 500;
    y = RestHeight;
    z = RestDepth;
    verticalSpeed = 0;
    forwardSpeed = 0;
    flying = false;
}

void Ball::Launch()
{
    if (BallLaunchPlaysSound)
        RequestSound(LaunchSoundSlot);
    flightStopwatch.Reset();
    flying = true;
    verticalSpeed = RandomBelow(9) + 5;
    launchSpeed = verticalSpeed;
    forwardSpeed = RandomBelow(150) + 10;
}

void Ball::Update()
{
    flightStopwatch.Update();
    const double t = flightStopwatch.ElapsedSeconds();
    verticalSpeed = -BallGravity * t + launchSpeed;
    // Height is launch speed times the current vertical speed, not their sum:
    // that is what gives the arcs their shape.
    y = launchSpeed * verticalSpeed * 0.5 * t + RestHeight;
    z = 5 * forwardSpeed * 0.5 * t + RestDepth;
    if (y < RelaunchBelow) {
        Reset();
        Launch();
    }
}

bool Ball::HitTest(double px, double py, double pz) const
{
    return x - HitHalfSize < px && px < x + HitHalfSize &&
           y - HitHalfSize < py && py < y + HitHalfSize &&
           z - HitHalfSize < pz && pz < z + HitHalfSize;
}

BallPlaces PlacesOf(const BallTable &table)
{
    BallPlaces places;
    for (std::size_t i = 0; i < BallCount; ++i)
        places[i] = {table[i].x, table[i].y, table[i].z};
    return places;
}

BallTable::BallTable(MillisecondClock clock)
    : balls(MakeBalls(clock, std::make_index_sequence<BallCount>{}))
{
}
