// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "bench/scripted_scene.h"

// The two frames the game's frame is measured against, each drawn and
// presented in the current game window.
//
// The retained frame draws the picture of a recorded game frame with
// everything that does not move held in display lists and everything that
// moves sent in as few batches as the picture allows: the walls and terrain,
// the dome and the water each replayed from a list of its own (turned from
// outside, as the game turns them), the forty balls in one batch, the shot
// and the gun, and all the text of the heads-up display in one batch under
// one projection. No game logic runs: the frame only replays the record.
//
// The empty frame clears colour and depth and presents: the floor of the
// display path.

// The lists of the retained frame; they belong to the GL context current when
// made, so they are made again after every opening of the window. Needs the
// texture set and the world's textures of that context.
void MakeRetainedLists();

// The parts of the picture, in the order they are drawn.
enum class PicturePart { WallsAndTerrainPart, DomePart, WaterPart, BallsPart, ShotPart, GunPart, TextPart };
constexpr int PicturePartCount = 7;
constexpr const char *PicturePartNames[PicturePartCount] = {"walls and terrain", "dome", "water", "balls",
                                                            "shot", "gun", "text"};

// The retained picture of `record`, not yet presented. `afterPart`, when
// given, runs after each part has been sent (to finish and time it).
void DrawRetainedPicture(const FrameRecord &record, void (*afterPart)(PicturePart) = nullptr);
// The retained picture, presented.
void DrawRetainedFrame(const FrameRecord &record);
void DrawEmptyFrame();
