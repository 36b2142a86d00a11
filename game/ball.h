// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>
#include <cstddef>

#include "common/random.h"
#include "game/sprite_place.h"
#include "game/stopwatch.h"

// Sound slot requested at every launch (while BallLaunchPlaysSound is set).
constexpr int LaunchSoundSlot = 12;

// One cannonball: rests beyond the far wall at height 60 until launched, then
// flies a closed-form arc towards +z and, once below height -5, is put back at
// a new random spot and launched again. Part of the run's game state; it
// draws from the generator it is handed.
// World frame: y up, the far side at z = -550, the player at the origin.
struct Ball {
    // Creates the flight stopwatch on `clock`, then rests the ball (Reset).
    explicit Ball(RandomGenerator &random, MillisecondClock clock = GameMilliseconds);

    // At rest on the far side: x = random.Below(1000) - 500, y = 60, z = -550,
    // both speeds 0, not flying. The launch speed keeps its value.
    void Reset(RandomGenerator &random);
    // Starts a new arc: launch sound, stopwatch restarted, flying, then draws
    // launch speed 5-13 and forward speed 10-159, in that order. Leaves x, y,
    // z alone; the next Update puts y and z at the start of the arc.
    void Launch(RandomGenerator &random);
    // The flight step, once per step of the game while flying: the arc at the
    // stopwatch's elapsed time; below -5 (strictly) it Resets and Launches.
    void Update(RandomGenerator &random);
    // Whether (px, py, pz) lies strictly inside the box of half-size 15 around
    // the centre. Resting balls count too.
    bool HitTest(double px, double py, double pz) const;
    // Where the ball is at clock reading `reading` (one taken for a picture,
    // not by the ball): on its arc at that time while flying, otherwise at
    // rest. Reads no clock and changes nothing.
    SpritePlace PlaceAt(std::uint32_t reading) const;

    double x = 0, y = 0, z = 0;   // centre
    double verticalSpeed = 0;     // recomputed by every Update
    double forwardSpeed = 0;      // along +z, drawn at launch
    double launchSpeed = 0;       // vertical speed at launch
    bool flying = false;
    Stopwatch flightStopwatch;    // restarted at every launch
};

constexpr std::size_t BallCount = 40;

// The forty balls. Every pass over them runs in index order 0-39 and never
// stops early; construction rests them in that order too, so the random
// resting spots follow the generator's sequence ball by ball.
struct BallTable {
    explicit BallTable(RandomGenerator &random, MillisecondClock clock = GameMilliseconds);

    Ball &operator[](std::size_t i) { return balls[i]; }
    const Ball &operator[](std::size_t i) const { return balls[i]; }
    auto begin() { return balls.begin(); }
    auto end() { return balls.end(); }
    auto begin() const { return balls.begin(); }
    auto end() const { return balls.end(); }

    std::array<Ball, BallCount> balls;
};

using BallPlaces = std::array<SpritePlace, BallCount>;

// The centres of the forty balls now, in table order.
BallPlaces PlacesOf(const BallTable &table);

// Draws a ball at `place` as a viewer-facing square of side 10 with
// `textureName` bound; it changes nothing of the ball. Depth test off while it
// draws, on afterwards. Needs a current GL context; `viewerYaw` in degrees.
// Defined in ball_draw.cpp, as is DrawBalls.
void DrawBall(const SpritePlace &place, double viewerYaw, unsigned int textureName);
// Every ball in index order: later balls end up on top.
void DrawBalls(const BallPlaces &places, double viewerYaw, unsigned int textureName);
