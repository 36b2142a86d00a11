// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/picture.h"
#include "common/whole_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An uncompressed 24-bit Windows bitmap as the screenshot writes it: a 14-byte
// file header, a 40-byte information header, then the rows bottom first, each
// blue-green-red per pixel and padded with zeros to a multiple of 4 bytes.

constexpr std::size_t BmpFileHeaderSize = 14;
constexpr std::size_t BmpInfoHeaderSize = 40;
constexpr std::size_t BmpHeadersSize = BmpFileHeaderSize + BmpInfoHeaderSize;
constexpr std::int32_t BmpPixelsPerMetre = 2952;

// 3 x width rounded up to a multiple of 4: the length of one stored row.
std::size_t BmpRowBytes(int width);
// BmpRowBytes(width) x height.
std::size_t BmpImageSize(int width, int height);

// Both headers, little-endian, for a bottom-up image of width x height.
std::array<std::uint8_t, BmpHeadersSize> BmpHeaders(int width, int height);

// The picture's pixels as the file stores them: blue-green-red, bottom row
// first, each row padded with zeros to BmpRowBytes. Empty when the picture
// holds no pixels or there is no memory for the rows.
std::vector<std::uint8_t> BmpRowsOf(const Picture &picture);

// Writes the headers and BmpImageSize(width, height) bytes of `rows`
// (already blue-green-red, bottom row first) to `path` whole, replacing a
// regular file there unless told to keep it (see common/whole_file.h). Returns what went wrong, with
// the old file left as it was, or an empty text.
std::string WriteBmpFile(const char *path, int width, int height, const std::uint8_t *rows,
                         AtTheName atTheName = AtTheName::Replace);
