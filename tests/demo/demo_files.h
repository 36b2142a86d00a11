#pragma once
#include "demo/demo_writer.h"

#include <vector>

// Demo files the tests and the fuzzers' seed corpus build themselves.

// A window message of `kind`; a and b as the file holds them (demo_format.h).
ws::WindowMessage DemoMessage(ws::WindowMessage::Kind kind, int a = 0, int b = 0);

// A short run as the recorder writes it: start-up readings and the seed, a
// frame with a size, an F4 press, a mouse move, a minimised spell and a box's
// Yes, then a close request: 2 frames, score 3, quit, 50 ms of game time.
std::vector<std::uint8_t> SmallDemo(DemoConfiguration configuration = BuiltConfiguration);

// A whole file of whatever `write` puts between the header and an end record
// of score 0, quit, no frames and no game time, checksum and all.
std::vector<std::uint8_t> DemoOf(void (*write)(DemoWriter &w),
                                 DemoConfiguration configuration = BuiltConfiguration);

// The same file as version 1 writes it: its version number changed and its
// end record's checksum made again. `bytes` must hold no checkpoint.
std::vector<std::uint8_t> AsVersion1(std::vector<std::uint8_t> bytes);

// A run of `frames` frames as the recorder writes it (a clock reading and a
// key press in each) with no end record: a recording cut right after its last
// frame record.
std::vector<std::uint8_t> CutRecording(std::uint32_t frames, DemoConfiguration configuration = BuiltConfiguration);
