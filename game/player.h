// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <functional>

#include "game/ball.h"
#include "game/stopwatch.h"

struct GameFlags;

constexpr int JumpSoundSlot = 10;     // take-off
constexpr int LandingSoundSlot = 11;

// Prints `text` at pixel (x, y) from the top-left in character set `set`.
using TextPrinter = std::function<void(int x, int y, int set, const char *text)>;

// The camera as the player holds it: the translation (the negated eye
// position) and the angles in degrees.
struct CameraPose {
    double x = 0, y = -6.5, z = 0;
    double pitch = 0, yaw = 0, roll = 0;
};

// Multiplies the camera transform of `pose` onto the current modelview
// matrix: pitch about x, yaw about y, roll about z, then the translation.
// Needs a current GL context; defined in player_camera.cpp.
void ApplyCamera(const CameraPose &pose);

// The one player: the first-person avatar and the camera at once. Created at
// start-up, part of the run's game state. Position is kept as the camera
// translation, the negated world position of the eye: the eye starts at
// (0, 6.5, 0) looking along -z. Angles are in degrees.
class Player {
public:
    explicit Player(MillisecondClock clock = GameMilliseconds);

    // Along the heading; positive d moves forward.
    void Walk(double d);
    // Across the heading; positive d moves to the left.
    void Strafe(double d);
    // yaw += d; a yaw below 0 becomes 359. No wrap at the top.
    void Turn(double d);
    // pitch += d, then held within -90 (up) to 90 (down).
    void Look(double d);
    // Takes off with the take-off sound; ignored (silently) while jumping.
    void Jump();

    // The per-frame step without the camera, in this order: jump stopwatch
    // Update; contact test against every ball (contact sets flags.GameOver);
    // jump arc; landing (landing sound, back to eye height 6.5); arena bounds
    // of +-499 on x and z. Runs first in the game's step, so the contact test
    // sees this frame's moves and the previous step's ball positions.
    void Advance(const BallTable &balls, GameFlags &flags);
    // Where the camera stands and looks now.
    CameraPose Pose() const { return {x_, y_, z_, pitch_, yaw_, roll_}; }

    // One point; the point that takes the score above 100 sets flags.GameWon
    // and flags.GameOver.
    void AddPoint(GameFlags &flags);
    // Prints "Score: " at (0, 10) and the score at (90, 10), both in set 1.
    void DrawScore(const TextPrinter &printer) const;

    // Camera translation as stored; the eye's world position is its negation.
    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    double Yaw() const { return yaw_; }
    double Pitch() const { return pitch_; }
    double PitchRadians() const;
    double YawRadians() const;
    int Score() const { return score_; }
    bool Jumping() const { return jumping_; }

private:
    int score_ = 0;
    double x_ = 0, y_ = -6.5, z_ = 0;
    double pitch_ = 0;   // negative looks up
    double yaw_ = 0;     // grows when turning right
    double roll_ = 0;    // nothing changes it
    Stopwatch jumpStopwatch_;
    bool jumping_ = false;
    double verticalSpeed_ = 0;  // 10 at take-off, recomputed each jump frame
    double gravity_ = -9.80665;
};
