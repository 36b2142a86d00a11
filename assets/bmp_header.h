// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The header check in front of the bitmap decoder: which DIB layouts the
// game accepts, and whether a file's declared sizes fit the bytes it has.
// Plain functions over bytes; nothing here decodes pixels.

enum class DibCheck {
    Accepted,       // a layout the decoder may be given
    UnknownFormat,  // a header of a size other than 40 or 12 bytes (or none at all)
    Damaged,        // the declared picture does not fit in the file
    TooLarge,       // the declared picture has more than MaxBmpPixels pixels
};

// The most pixels a bitmap may declare: 4096 x 4096. Reading, decoding,
// scaling and uploading one holds up to about 20 bytes per pixel at its peak
// (some 350 MB here), which keeps the game well under 1 GB resident whatever
// the file; the game's own art is far smaller.
constexpr std::uint64_t MaxBmpPixels = std::uint64_t{4096} * 4096;
// The most bytes of a bitmap file that are read: the headers, a full palette
// and the pixels of the largest picture at 4 bytes each (32 bits, or the
// padded rows of narrow pictures). What lies beyond is never read.
constexpr std::uint64_t MaxBmpFileBytes = 4 * MaxBmpPixels + (std::uint64_t{1} << 20);

struct DibLayout {
    DibCheck check = DibCheck::UnknownFormat;
    bool hasFileHeader = false;  // the 14-byte "BM" header is in front of the info header
    // Unless Accepted: why, and what the player can do, for the line on
    // standard error that names the file.
    const char *reason = nullptr;
};

// Accepts the 14-byte file header ("BM") followed by a 40-byte info header or
// a 12-byte core header, or such an info/core header alone. The picture must
// be uncompressed, run-length encoded or given by colour masks, of at most
// MaxBmpPixels pixels; uncompressed ones must have all their rows in the
// file, run-length encoded ones may not declare more than 255 pixels per byte
// of data.
DibLayout InspectDib(const std::uint8_t *bytes, std::size_t size);

// A bare info/core header with a 14-byte "BM" file header put in front, its
// pixel offset computed from the header, masks and palette, so a reader that
// wants whole files can take it. Only for bytes InspectDib accepted without
// a file header.
std::vector<std::uint8_t> WithFileHeader(const std::uint8_t *bytes, std::size_t size);
