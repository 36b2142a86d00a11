// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/image.h"

#include <string>

namespace assetgen {

// The game's font picture: 16 x 16 cells of 16 x 16 pixels. Glyph g sits in
// column g % 16 and row g / 16 counted from the top. Character set 0 (rows
// 0-7) holds code c as glyph c - 32 from the regular face, set 1 (rows 8-15)
// as glyph c - 32 + 128 from the bold face, for the printable codes 32..126.
// Glyphs are white; their coverage is the alpha.
constexpr int kFontCell = 16;
constexpr int kFontCells = 16;
constexpr int kFontFirstCode = 32;
constexpr int kFontLastCode = 126;
constexpr int kFontAdvance = 14;  // the game's pen step, pixels

struct FontFaces {
    std::string regular;  // character set 0
    std::string bold;     // character set 1
};

// Rasterises both faces with FreeType. On failure returns false and says why.
bool BuildFontImage(const FontFaces& faces, Image& image, std::string& error);

}  // namespace assetgen
