#pragma once
#include <string>

// Runs the real game program the way a player would, under the current X
// display: started in its data folder with the full art and sound set, left
// to play (a game started with F4) for a while, then ended with Escape.

struct GameLaunch {
    bool ok = false;
    std::string failure;         // why not, when not ok
    double firstFrameSeconds = 0;  // from just before the process was made to its first buffer swap
    long peakResidentKb = 0;     // the process's peak resident memory up to the Escape
    int exitCode = -1;
    int escapePresses = 0;       // more than one when a press went unseen
};

// `probe` is the library that reports the first buffer swap (see
// first_frame_probe.cpp); `directory` holds art/ and sounds/.
GameLaunch LaunchGame(const std::string &program, const std::string &probe, const std::string &directory,
                      double playSeconds);
