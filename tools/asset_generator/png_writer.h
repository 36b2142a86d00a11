// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/file_output.h"
#include "tools/asset_generator/image.h"

namespace assetgen {

// 8-bit RGBA PNG, top row first, no time stamp or text chunks, so the same
// picture always gives the same bytes. Empty when libpng fails.
Bytes EncodePng(const Image& image);

}  // namespace assetgen
