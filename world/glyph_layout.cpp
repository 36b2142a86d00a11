// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/font.h"

namespace {
constexpr float CellSize = 1.0f / GlyphColumns;  // 0.0625 of the texture per cell
constexpr float TopInset = 0.001f;               // keeps the row above from bleeding into the top edge

int CharacterSet(int set)
{
    return set > 0 ? 1 : 0;
}
}  // namespace

// Glyph 33 is column 1, row 2: cx is 0.0625, cy 0.125, so t runs from 0.8125 to 0.874. Rows count
// down from the image's top while t grows upward, hence the subtraction from 1.
std::array<GlyphCorner, 4> GlyphQuad(int glyph)
{
    const float cx = static_cast<float>(glyph % GlyphColumns) / 16.0f;
    const float cy = static_cast<float>(glyph / GlyphColumns) / 16.0f;
    const float lower = 1.0f - cy - CellSize;
    const float upper = 1.0f - cy - TopInset;
    return {{
        {0, GlyphQuadSize, cx, lower},
        {GlyphQuadSize, GlyphQuadSize, cx + CellSize, lower},
        {GlyphQuadSize, 0, cx + CellSize, upper},
        {0, 0, cx, upper},
    }};
}

int GlyphForCode(unsigned char code, int set)
{
    // Code 65 gives 33 in set 0 and 161 in any positive set; code 10 in set 0 gives -22, hence -1.
    const int glyph = code - 32 + 128 * CharacterSet(set);
    return glyph >= 0 && glyph < GlyphCount ? glyph : -1;
}

std::size_t KeepDrawableCodes(char *text, std::size_t length, int set)
{
    // Compacts in place: kept never passes i, so no unread character is overwritten. No terminator
    // is written, so callers must use the returned length.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (GlyphForCode(static_cast<unsigned char>(text[i]), set) >= 0)
            text[kept++] = text[i];
    }
    return kept;
}
