// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/texture.h"

// The most bytes of a TGA file that are read: 4096 x 4096 pixels of 32 bits,
// with room for the header and what may follow the pixels.
constexpr std::uint64_t MaxTgaFileBytes = 4 * std::uint64_t{4096} * 4096 + (std::uint64_t{1} << 20);

// The TGA reader without GL: accepts only an uncompressed true-colour image
// (12-byte header block 00 00 02 00 00 00 00 00 00 00 00 00, then width,
// height, depth 24 or 32, descriptor) and turns its B,G,R(,A) pixels into
// R,G,B(,A) in `texture.pixels`.
//
// What a refused image leaves in the record, field by field:
// - a different 12-byte block or fewer than 18 bytes: nothing changed;
// - width or height 0, or a depth other than 24/32: `width` and `height`
//   hold the file's values, nothing else changed;
// - fewer pixel bytes than the header declares: `width`, `height` and
//   `bitsPerPixel` set, `pixels` emptied (the previous block is released).
// `glName` is never touched here. On refusal, `why` (when given) is set to
// the reason with what to do, for the player's line on standard error.
bool ReadTga(Texture &texture, const std::uint8_t *bytes, std::size_t size, const char **why = nullptr);

// ReadTga over the data file `path`, looked up as LocateDataFile does;
// false (record untouched) when the file is missing or cannot be read. A
// file of more than MaxTgaFileBytes is refused, and no more of it is read.
// A file that is there
// but refused gets its line on standard error (see refused_file.h).
bool ReadTgaFile(Texture &texture, const char *path);
