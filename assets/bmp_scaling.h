// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>

#include "assets/bmp_image.h"

// Bitmap textures are given to the mipmap builder at power-of-two sizes. GLU
// would scale other sizes itself, but its scaler loses the last rows (they
// come out black) whenever only the width changes, so the game scales first.

// The power of two GLU picks for a side of `size` pixels (size > 0): the
// largest power of two not above it, or the next one up when the size's two
// leading bits are both set: 3 -> 4, 5 -> 4, 6 -> 8, 12 -> 16.
int NearestPowerOfTwo(int size);

// `image` at NearestPowerOfTwo of each side, every target pixel the average
// of the source area it covers. Rows stay bottom first. Besides the result it
// holds only two rows of the target width; none when memory for them cannot
// be had.
std::optional<BmpImage> ScaleToPowersOfTwo(const BmpImage &image);

// What the mipmap builder is given for `image`: the image itself when both
// sides are powers of two already, else ScaleToPowersOfTwo of it (the
// original is released as soon as the scaled copy is made); none when memory
// for the copy cannot be had.
std::optional<BmpImage> AtPowersOfTwo(BmpImage image);
