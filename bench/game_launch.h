// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// Runs the real game program the way a player would, under the current X
// display: started in its data folder with the full art and sound set, a game
// started with F4 and the player left standing; then either Escape after a
// while, or, to the end, until a ball reaches the player and the end text has
// scrolled by.

struct GameLaunch {
    bool ok = false;
    std::string failure;         // why not, when not ok
    double firstFrameSeconds = 0;  // from just before the process was made to its first buffer swap
    long peakResidentKb = 0;     // the process's peak resident memory, followed until its end
    bool endedByItself = false;  // a ball reached the player: the end text ran and the game closed
    int exitCode = -1;
    int escapePresses = 0;       // more than one when the first did not end the game
};

// `probe` is the library that reports the first buffer swap (see
// first_frame_probe.cpp); `directory` holds art/ and sounds/.
GameLaunch LaunchGame(const std::string &program, const std::string &probe, const std::string &directory,
                      double playSeconds, bool playToTheEnd);
