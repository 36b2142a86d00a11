// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/window_message.h"

#include <cstdint>
#include <vector>

// The player of the benchmark's long recording, as the window messages that
// come before each frame: the same cycle over and over of walking forward
// and back, strafing, turning with the keys and the mouse, looking up and
// down, jumping and firing now and then, and F4 at a steady beat. F4 starts
// the game and then launches every ball again from the far side, which
// keeps them too high to reach the player wherever he stands: a game played
// on would end within a minute or two, and the recording is to last ten.
// Firing is sparse so that the score stays below a win, which would end the
// game too. Every key that goes down comes up again within the cycle.

// Frames between two presses of F4: at 16 ms a frame, 1.5 s, well within
// the two seconds after a launch in which no ball comes below 37 units, above
// the reach of a player's jump.
constexpr std::uint32_t NewGameEveryFrames = 94;
// The length of the cycle of everything else.
constexpr std::uint32_t PlayerCycleFrames = 500;

// What the player does before frame `frame` of a run of `frames` frames:
// before frame `frames` he presses Escape, which ends the run there.
std::vector<ws::WindowMessage> PlayerMessagesBefore(std::uint32_t frame, std::uint32_t frames);
