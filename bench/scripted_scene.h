// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "game/ball.h"
#include "shell/game_objects.h"
#include "world/colour_scheme.h"
#include "world/gun_sway.h"

#include <array>
#include <cstdint>
#include <vector>

// The benchmark's fixed scene: a game started from a known random seed with
// all forty balls launched, the player standing where the game puts him and
// holding fire, so the shot is fired again as soon as a flight ends. Time is
// scripted: every frame moves the clock on by ScriptFrameMilliseconds however
// long the frame really took, so every replay shows the same frames.

constexpr std::uint32_t ScriptFrameMilliseconds = 16;

// The clock that the scene's balls, shot and player are built on.
std::uint32_t ScriptMilliseconds();
// One frame of script time.
void AdvanceScript();

// What one frame's logic leaves for drawing: enough to draw the same picture
// without running any of the game's logic again.
struct FrameRecord {
    double pitch, yaw, roll;           // camera angles, degrees
    double x, y, z;                    // camera translation
    double domeTurn, domeAngle;        // the turn drawn with and the angle after it
    double waterTurn, waterAngle;
    std::array<SpritePlace, BallCount> balls;
    bool shotDrawn;
    SpritePlace shot;
    GunSway gun;
    int scheme;         // the colour scheme's entry, which colours the text
    SchemeColour tint;  // the scene's
    bool gunHidden;  // the gun's image was left out of the world: no gun drawn
    int score;
};

// What the picture of `game`'s last step shows: the camera, the grids'
// turns, the balls' places, the shot, the gun's sway and the score.
FrameRecord RecordOf(const GameObjects &game);

// The scene's starting point: every replay starts the same game.
class ScriptedScene {
public:
    explicit ScriptedScene(std::uint32_t seed);

    // Puts everything the frames read back to the scene's first frame: the
    // clock, and a fresh game state with the scene's random seed, balls, shot,
    // player and colour scheme; then starts a new game through its action,
    // turns the view to the scene's pitch and holds fire if the scene fires.
    // `game.sounds` must be set; it is kept.
    void Start(GameObjects &game) const;

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    // Degrees, negative looking up (level by default); whether fire is held
    // (it is by default).
    void SetView(double pitch, bool firing)
    {
        pitch_ = pitch;
        firing_ = firing;
    }
    // Whether the player walks forward all along (he stands by default): the
    // gun sways and the view moves.
    void SetWalking(bool walking) { walking_ = walking; }
    // The colour scheme's entry (the untinted one by default).
    int Scheme() const { return scheme_; }
    void SetScheme(int scheme) { scheme_ = scheme; }

private:
    std::uint32_t seed_;
    double pitch_ = 0.0;
    bool firing_ = true;
    bool walking_ = false;
    int scheme_ = InitialSchemeIndex;
};

// `frames` frames of the scene run unseen: the held actions and the game's
// step (shell/game_step.h), nothing drawn. Records each frame and the seconds
// its logic took.
struct LogicRun {
    std::vector<FrameRecord> frames;
    std::vector<double> seconds;
    bool gameOver = false;  // a ball reached the player: the scene would end
};
LogicRun RunSceneUnseen(const ScriptedScene &scene, GameObjects &game, int frames);

// The first seed from `scene`'s own on whose scene no ball reaches the player
// within `frames` frames (the game would end and scroll its end text); sets
// it on the scene. False when none of the next hundred seeds does.
bool ChooseQuietSeed(ScriptedScene &scene, GameObjects &game, int frames);
