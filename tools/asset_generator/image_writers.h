// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/file_output.h"
#include "tools/asset_generator/image.h"

namespace assetgen {

// Which row of the picture the file stores first. The game uploads a file's
// first row as texture row 0 (t = 0), so this decides which way up a picture
// appears on the surface that uses it.
enum class FirstRow { PictureBottom, PictureTop };

// Uncompressed true-colour TGA (image type 2), 24 or 32 bits, no image ID, no
// colour map, origin 0. The descriptor tells the row order honestly (bit 5 set
// for top row first) and the alpha depth (8 for 32-bit files).
Bytes EncodeTga(const Image& image, int bitsPerPixel, FirstRow firstRow);

// 24-bit Windows bitmap: 14-byte file header, 40-byte info header, rows padded
// to 4 bytes. Height is positive, so readers take the first stored row as the
// bottom one; with FirstRow::PictureTop the picture is stored upside down.
Bytes EncodeBmp24(const Image& image, FirstRow firstRow);

}  // namespace assetgen
