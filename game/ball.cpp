// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/ball.h"

#include <utility>

#include "common/sound_request.h"
#include "game/game_config.h"

namespace {
constexpr double BallGravity = 4.80665;  // the balls' own, lighter than the player's
constexpr double RestHeight = 60;
constexpr double RestDepth = -550;
constexpr double RelaunchBelow = -5;
constexpr double HitHalfSize = 15;

struct Arc {
    double verticalSpeed, y, z;
};

// A flight `t` seconds after launch.
Arc ArcOf(const Ball &ball, double t)
{
    const double verticalSpeed = -BallGravity * t + ball.launchSpeed;
    // Height is launch speed times the current vertical speed, not their sum:
    // that is what gives the arcs their shape.
    return {verticalSpeed, ball.launchSpeed * verticalSpeed * 0.5 * t + RestHeight,
            5 * ball.forwardSpeed * 0.5 * t + RestDepth};
}

// The braced list builds the balls one after another from index 0, so their
// resting spots take the random numbers in table order.
template <std::size_t... I>
std::array<Ball, BallCount> MakeBalls(RandomGenerator &random, MillisecondClock clock, std::index_sequence<I...>)
{
    return {{((void)I, Ball(random, clock))...}};
}
}  // namespace

Ball::Ball(RandomGenerator &random, MillisecondClock clock) : flightStopwatch(clock)
{
    Reset(random);
}

void Ball::Reset(RandomGenerator &random)
{
    x = random.Below(1000) - 500;
    y = RestHeight;
    z = RestDepth;
    verticalSpeed = 0;
    forwardSpeed = 0;
    flying = false;
}

void Ball::Launch(RandomGenerator &random)
{
    if (BallLaunchPlaysSound)
        RequestSound(LaunchSoundSlot);
    flightStopwatch.Reset();
    flying = true;
    verticalSpeed = random.Below(9) + 5;
    launchSpeed = verticalSpeed;
    forwardSpeed = random.Below(150) + 10;
}

void Ball::Update(RandomGenerator &random)
{
    flightStopwatch.Update();
    const Arc arc = ArcOf(*this, flightStopwatch.ElapsedSeconds());
    verticalSpeed = arc.verticalSpeed;
    y = arc.y;
    z = arc.z;
    if (y < RelaunchBelow) {
        Reset(random);
        Launch(random);
    }
}

SpritePlace Ball::PlaceAt(std::uint32_t reading) const
{
    if (!flying)
        return {x, y, z};
    const Arc arc = ArcOf(*this, flightStopwatch.ElapsedSecondsAt(reading));
    return {x, arc.y, arc.z};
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

BallTable::BallTable(RandomGenerator &random, MillisecondClock clock)
    : balls(MakeBalls(random, clock, std::make_index_sequence<BallCount>{}))
{
}
