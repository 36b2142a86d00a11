// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "bench/frame_report.h"
#include "bench/scripted_scene.h"

#include <array>
#include <string>

// The game's frame against the retained frame, pixel for pixel, in several
// views of the scripted scene: the yardstick that says the game's ways of
// drawing faster leave every pixel as the straightforward draw order makes it.

struct PictureCase {
    int scheme;       // the colour scheme's entry
    bool shotAndGun;  // fire held and the gun's image loaded; otherwise neither
    double pitch;     // degrees, negative looking up
};

// Every colour scheme, with and without the shot and the gun, looking up,
// level and down; the cases with the gun first.
constexpr int PictureCaseCount = 18;
std::array<PictureCase, PictureCaseCount> PictureCases();

struct CaseComparison {
    PictureCase view;
    PictureComparison pictures;
    bool shotShown;  // the compared frame drew the shot
};

// Plays the scene on `game` in each case in the current window, `frames` frames of the
// game's own frame body from the scene's start; the last is written by the
// game's screenshot writer into `folder`, the retained picture of the same
// frame's record beside it, and the two are compared. For the cases without
// the gun the world is rebuilt from a copy of `dataFolder`'s art without the
// gun's image. Afterwards the world is rebuilt from `dataFolder` (the working
// directory again), and the scene's view and the colour scheme are as before.
// Needs the window's texture set, world and retained lists.
std::array<CaseComparison, PictureCaseCount> CompareCases(ScriptedScene &scene, GameObjects &game, int frames,
                                                          const std::string &dataFolder, const std::string &folder);

// One case as CompareCases plays it, in the world as it stands (the gun's
// image as the last world build found it).
CaseComparison CompareCase(ScriptedScene &scene, GameObjects &game, const PictureCase &view, int frames,
                           const std::string &folder);

// One line per size: the same pictures in every case, or the cases that differ.
void PrintCaseVerdict(const std::array<CaseComparison, PictureCaseCount> &cases);
