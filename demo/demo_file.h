// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one way a demo file is read for playing, by the game and the
// benchmark alike. It is opened once without waiting and taken only when it
// is a regular file of at most DemoMaxFileSize bytes, which fstat tells
// before anything is read (a FIFO, a device or a larger file is refused
// unread); it is read from that one descriptor, never past the size fstat
// gave, and checked by CheckDemo. Returns the bytes a playback may play (to
// the last checkpoint of a cut one) with `extent` set, or none with `problem`
// worded to follow the file's name ("cannot be read: ..."). Memory that
// cannot be had is a refusal too, never an abort.
std::optional<std::vector<std::uint8_t>> ReadPlayableDemo(const std::string &path, DemoExtent &extent,
                                                          std::string &problem);
