// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/bmp_image.h"

// The bitmap decoder stand-in: a whole bitmap file in memory (beginning with
// the "BM" file header) to packed RGB, bottom row first. It trusts the header
// check in bmp_header.h to have refused the layouts the game does not take.
enum class BmpDecodeResult { Decoded, OutOfMemory, ConversionError };

BmpDecodeResult DecodeBmp(const std::uint8_t *bytes, std::size_t size, BmpImage &image);
