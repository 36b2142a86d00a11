// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <string>

// Real play timed: the demo at `path` played through the game's own run, full
// screen in the recorded size, and after each of the game's frames the
// retained frame of the same state, then that retained picture once more with
// every part finished before the next is sent, to see where the time goes.
// Prints the frame times of each (median, 5th percentile of the rate, worst
// after the first), their ratio, and the parts' shares. The working directory
// holds the art and sounds.
void MeasureDemo(const std::string &path);
