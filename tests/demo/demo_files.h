// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "demo/demo_writer.h"

#include <vector>

// Demo files the tests and the fuzzers' seed corpus build themselves.

// A window message of `kind`; a and b as the file holds them (demo_format.h).
ws::WindowMessage DemoMessage(ws::WindowMessage::Kind kind, int a = 0, int b = 0);

// A short run as the recorder writes it: the game's own settings, start-up
// readings, the seed and a pace of one step a frame, a frame with a size, an
// F4 press, a mouse move, a minimised spell and a box's Yes, then a close
// request: 2 frames, score 3, quit, 50 ms of game time. With `steady`, the
// pace is steady instead.
std::vector<std::uint8_t> SmallDemo(DemoConfiguration configuration = BuiltConfiguration, bool steady = false);

// A whole file of whatever `write` puts between the settings record (the
// game's own) with a pace record of one step a frame and an end record of
// score 0, quit, no frames and no game time, checksum and all.
std::vector<std::uint8_t> DemoOf(void (*write)(DemoWriter &w),
                                 DemoConfiguration configuration = BuiltConfiguration);

// `demo` (of this version, one step a frame, no checkpoint) as version 3
// wrote it: the settings record without captions and the game speed, the
// end's checksum mended; as version 2 wrote it, without the pace record too;
// as version 1 wrote it, without the settings record too.
std::vector<std::uint8_t> Version3Of(const std::vector<std::uint8_t> &demo);
std::vector<std::uint8_t> Version2Of(const std::vector<std::uint8_t> &demo);
std::vector<std::uint8_t> Version1Of(const std::vector<std::uint8_t> &demo);

// Bytes from the start of a file DemoOf makes to the first record `write` puts.
constexpr std::size_t FirstWrittenRecord = DemoHeaderSize + 5 + DemoSettingsPayloadSize(DemoVersion) + 2;

// A run of `frames` frames at one step a frame as the recorder writes it (a
// clock reading and a key press in each) with no end record: a recording cut
// right after its last frame record.
std::vector<std::uint8_t> CutRecording(std::uint32_t frames, DemoConfiguration configuration = BuiltConfiguration);
