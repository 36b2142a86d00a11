// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// Seeking timed: the demo at `path` played in real time through the game's
// own run as --play plays it, with the viewer's controls and the game's
// state kept and put back, in a window of the resolution table's smallest
// row. A scripted viewer (seek_plan.h) stands for the live world and hands
// the playback its key presses; each is timed from the moment it is handed
// over to the presentation of the frame it asks for, its swap done. Prints the median and
// worst of each kind against the demo's frame time, and the memory the kept
// states take. The working directory holds the art and sounds.
void MeasureSeeking(const std::string &path);
