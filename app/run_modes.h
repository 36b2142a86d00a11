// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "app/command_line.h"

#include <string>

// The runs the program can make, each composed here above the game and the
// demo code: each makes its stand-in for the outside gate (common/
// outside_gate.h), an object it owns, and stands it in the gate for the run.
//   Play    the game, under the player's settings file;
//   Record  plays normally, under the player's settings file, and writes
//           everything the game's logic takes from outside (and the settings
//           it ran under) to the demo file, as it goes;
//   Replay  plays the file back in real time, frame for frame, under the
//           settings it was recorded with;
//   Time    plays it back as fast as the machine allows and reports the
//           frame rates.
//   Export  plays it back as fast as it can where nobody sees it, and makes
//           it a video file (app/video_run.h).
// Each demo run prints the summary line (demo_summary.h) on standard output
// when it ends. A demo that cannot be played is refused before the window
// opens, with a message that names the file.
enum class RunMode { Play, Record, Replay, Time, Export };

// The mode the options ask for.
RunMode ModeOf(const LaunchOptions &options);

// Returns the exit code: the game's own; 1 when a recording could not be
// written whole or a playback went out of step; 2 when the file is refused
// before the game starts.
int RunInMode(RunMode mode, const LaunchOptions &options);
