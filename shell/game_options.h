// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/step_pace.h"

#include <optional>
#include <string>

// What the player asked the game itself to do differently. Every field
// defaults to the game as it is without options.
struct GameOptions {
    bool windowed = false;   // --windowed: open in a window, as F3 leaves it
    std::string dataFolder;  // --data DIR: looked in first for every art and sound file; empty: none
    // --resolution WxH: the row of the resolution table the game starts in; none: the usual one.
    std::optional<int> resolutionRow;
    // --text-scale N: every text N times larger (1-4); none: the settings' scale.
    std::optional<int> textScale;
    // --pace: how the game's steps follow the clock; none: the settings' pace.
    std::optional<StepPace> pace;
    // --captions: the story's words shown as it is spoken, whatever the
    // settings (or a demo's) say; a run shows them when either asks.
    bool captions = false;
};
