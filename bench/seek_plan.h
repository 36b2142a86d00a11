// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// What the scripted viewer of the benchmark's seeking row does with the
// playback's keys (demo/viewer_controls.h), in order, each press after some
// time of watching. From a seed, so every run makes the same presses:
//   - `]`, the first of the viewer's keys, which has the playback look
//     through the whole demo once for the bar's marks; in a demo with no
//     point scored, the picture then goes on from the next frame;
//   - a sweep forward: `seeks` presses of Right, nearly all with Shift
//     (30 s), each after 0.2-1 s of play, which takes the picture from the
//     start to the last minutes;
//   - a pause there, `stepsBack` steps back and a few forward, 0.05-0.2 s
//     apart, and play again;
//   - a sweep back: `seeks` presses of Left, nearly all with Shift, which
//     takes it back to the first minute;
//   - End, then Home: the longest jumps there are.

enum class SeekKind { Marks, Forward, Back, Pause, StepBack, StepForward, GoOn, End, Home };

struct ViewerPress {
    SeekKind kind;
    int key;
    bool shift;
    double afterSeconds;  // since the last press's picture was shown (or, with none to show, the press)
};

std::vector<ViewerPress> SeekPlan(std::uint32_t seed, int seeks, int stepsBack);

// The name the report gives each kind.
const char *SeekKindName(SeekKind kind);
