// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "bench/scripted_scene.h"
#include "demo/demo_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A demo played in this process through the game's own run (start-up, frame
// loop, frame body, window openings), as --timedemo plays it, with a pause
// after every frame of play for the caller: there it can draw the retained
// frame of the state that frame reached, time it, or write it beside the
// game's screenshot of the same frame.

struct DemoPlay {
    // A row of the resolution table to play in instead of the recorded one
    // (each recorded size message then tells the row's size); none: as recorded.
    std::optional<int> row;
    bool windowed = false;
    // Looked in first for the art and sounds; empty: the working directory
    // and the program's folder only, as the game looks.
    std::string dataFolder;
    // Frames (0 = the first) the game writes as "ScreenShot-<frame>.bmp" into
    // the working directory, as --screenshots-at makes it.
    std::set<std::uint32_t> screenshotFrames;
};

// After a frame of play: its number (0 = the demo's first) and what the
// frame drew. Called only while a game runs: not before the first new game
// (the start text) nor for the frame a game ends in. The retained lists of the
// current context are made; the callback may draw and present.
using AfterDemoFrame = std::function<void(std::uint32_t frame, const FrameRecord &record)>;

// Plays `demo` to its end. The art and sounds are
// read from the working directory, after `play.dataFolder`; afterwards the
// working directory alone is searched again, as before start-up. Returns what went wrong: empty when the
// game ran in step with the demo to its recorded end.
std::string PlayDemoFrames(const PlayableDemo &demo, const DemoPlay &play, const AfterDemoFrame &after);

