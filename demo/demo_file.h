// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_reader.h"
#include "demo/demo_timing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A demo as a playback takes it, all from one reading of the file: the bytes
// a playback may play (to the last checkpoint of a cut one), how much of the
// file they are, the controls it was recorded under and when its frames
// start.
struct PlayableDemo {
    std::vector<std::uint8_t> bytes;
    DemoExtent extent;
    DemoSettings settings;
    DemoTiming timing;
};

// Checks `bytes` with CheckDemo for this build and keeps what a playback
// needs; none, with `problem` worded to follow the file's name, when the
// check refuses them.
std::optional<PlayableDemo> PlayableDemoOf(std::vector<std::uint8_t> bytes, std::string &problem);

// The one way a demo file is read for playing, by the game and the
// benchmark alike. It is opened once without waiting and taken only when it
// is a regular file of at most DemoMaxFileSize bytes, which fstat tells
// before anything is read (a FIFO, a device or a larger file is refused
// unread); it is read from that one descriptor, never past the size fstat
// gave, and taken by PlayableDemoOf. None with `problem` worded to follow the
// file's name ("cannot be read: ..."). Memory that cannot be had is a
// refusal too, never an abort.
std::optional<PlayableDemo> ReadPlayableDemo(const std::string &path, std::string &problem);
