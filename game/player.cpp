// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/player.h"

#include <cmath>
#include <string>

#include "common/game_flags.h"
#include "common/sound_request.h"
#include "game/degrees.h"

namespace {
// Keeps the player's place, view angles, jump and score. Positions are camera translations, so
// they hold the eye's coordinates negated. Walking, turning and jumping change this state at once;
// Advance then tests contact, works out the jump height from the stopwatch and holds the place
// inside the arena.
constexpr double StandingY = -6.5;   // translation for an eye 6.5 up
constexpr double TakeOffSpeed = 10;
constexpr double ArenaLimit = 499;
constexpr int WinningScore = 100;   // a score above this wins
}  // namespace

Player::Player(MillisecondClock clock) : jumpStopwatch_(clock) {}

void Player::Walk(double d)
{
    const double a = yaw_ * DegreeFactor;
    x_ = x_ - std::sin(a) * d;
    // At yaw 0 a step of 1 adds 1 to z_, which moves the eye 1 toward -z.
    z_ = z_ + std::cos(a) * d;
}

void Player::Strafe(double d)
{
    const double a = yaw_ * DegreeFactor;
    x_ = x_ + std::cos(a) * d;
    z_ = z_ + std::sin(a) * d;
}

void Player::Turn(double d)
{
    yaw_ += d;
    if (yaw_ < 0)
        yaw_ = 359;  // kept as the game always had it: 0.5 - 1 gives 359
}

void Player::Look(double d)
{
    pitch_ += d;
    if (pitch_ < -90)
        pitch_ = -90;
    if (pitch_ > 90)
        pitch_ = 90;
}

void Player::Jump()
{
    if (jumping_)
        return;
    RequestSound(JumpSoundSlot);
    jumpStopwatch_.Reset();
    verticalSpeed_ = TakeOffSpeed;
    jumping_ = true;
}

void Player::Advance(const BallTable &balls, GameFlags &flags)
{
    jumpStopwatch_.Update();

    for (const Ball &ball : balls)
        if (ball.HitTest(-x_, -y_, -z_))
            flags.GameOver = true;  // a loss: GameWon stays as it is

    if (jumping_) {
        const double t = jumpStopwatch_.ElapsedSeconds();
        // Speed and height come afresh from the time since take-off, not from the last frame. At t
        // = 0.5 the speed is about 5.1 and y_ about -19.24, an eye 19.24 up.
        verticalSpeed_ = gravity_ * t + TakeOffSpeed;
        y_ = StandingY - 10 * verticalSpeed_ * 0.5 * t;
    }
    // Strict, so a jump at t = 0, still exactly at StandingY, does not count as landed.
    if (y_ > StandingY) {
        jumping_ = false;
        RequestSound(LandingSoundSlot);
        y_ = StandingY;
    }

    if (x_ > ArenaLimit)
        x_ = ArenaLimit;
    if (x_ < -ArenaLimit)
        x_ = -ArenaLimit;
    if (z_ > ArenaLimit)
        z_ = ArenaLimit;
    if (z_ < -ArenaLimit)
        z_ = -ArenaLimit;
}

void Player::AddPoint(GameFlags &flags)
{
    ++score_;
    if (score_ > WinningScore) {
        flags.GameWon = true;
        flags.GameOver = true;
    }
}

void Player::DrawScore(const TextPrinter &printer) const
{
    printer(0, 10, 1, "Score: ");
    printer(90, 10, 1, std::to_string(score_).c_str());
}

double Player::PitchRadians() const
{
    return pitch_ * DegreeFactor;
}

double Player::YawRadians() const
{
    return yaw_ * DegreeFactor;
}
