// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/ball.h"
#include "game/stopwatch.h"

class Player;
class RandomGenerator;
struct GameFlags;

// Draws a square of side 1 facing a viewer of yaw `viewerYaw` (degrees) at
// `place`, with `textureName` bound (depth test left on): the shot's picture.
// Needs a current GL context; defined in shot_draw.cpp.
void DrawShot(const SpritePlace &place, double viewerYaw, unsigned int textureName);

// The single projectile. Fired from the eye along the view direction at 1500
// units per second; its flight ends when it leaves the arena box or hits a
// ball. Created at start-up, part of the run's game state. Ending a flight
// clears only the flag; position and speeds stay until the next Fire.
class Shot {
public:
    explicit Shot(MillisecondClock clock = GameMilliseconds);

    // Starts a flight from the player's eye along yaw and pitch; does nothing
    // while a flight is under way. The position is first set by Update.
    void Fire(const Player &player);
    // The flight step, once per step of the game while in flight. The
    // horizontal offsets follow the cosine of the player's pitch now, not at
    // firing. Leaving the box (strict: |x|, |z| > 515, y > 300, y < 0) ends
    // the flight; then every ball the position is inside ends it too, is
    // Reset and Launched (drawing from `random`) and scores a point (on
    // `flags`) - all balls are tested, even when the box has just ended the
    // flight.
    void Update(Player &player, BallTable &balls, GameFlags &flags, RandomGenerator &random);
    // Where the last Update put the shot, in flight or not.
    SpritePlace Place() const { return {x_, y_, z_}; }
    // Where the flight has the shot at clock reading `reading` (one taken
    // for a picture, not by the shot), the player's pitch as it is now. Reads
    // no clock and changes nothing; the flight ends only in Update.
    SpritePlace PlaceAt(std::uint32_t reading, const Player &player) const;

    bool InFlight() const { return inFlight_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }

private:
    double x_ = 0, y_ = 0, z_ = 0;                 // world position
    double startX_ = 0, startY_ = 0, startZ_ = 0;  // eye at firing
    double speedX_ = 0, speedY_ = 0, speedZ_ = 0;  // units per second
    SpritePlace PlaceAfter(double seconds, const Player &player) const;

    bool inFlight_ = false;
    Stopwatch flightStopwatch_;
};
