// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The game draws each cell at twice its height, so glyphs are rasterised
// half as tall as they are wide: the vertical size is chosen so the tallest
// and deepest printable glyphs together fill rows 1..15 of a cell, the
// horizontal size so the face's advance equals the game's 14-pixel pen step.
// Row 0 stays empty: the text quad samples the cell's top edge, and an empty
// top row also keeps the glyph above from bleeding in under filtering.
constexpr int kFirstInkRow = 1;
constexpr float kInkRows = 14.6f;  // a little under 15, for antialiasing spill

struct Scale {
    double ppemX;
    double ppemY;
    int baselineRow;  // from the top of a cell
};

bool FindScale(FT_Face face, Scale& scale)
{
    long top = 0;
    long bottom = 0;
    for (int code = kFontFirstCode + 1; code <= kFontLastCode; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_NO_SCALE) != 0)
            return false;
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        top = std::max(top, static_cast<long>(m.horiBearingY));
        bottom = std::min(bottom, static_cast<long>(m.horiBearingY - m.height));
    }
    if (FT_Load_Char(face, 'M', FT_LOAD_NO_SCALE) != 0)
        return false;
    const double unitsPerEm = face->units_per_EM;
    const double advance = static_cast<double>(face->glyph->metrics.horiAdvance);
    scale.ppemX = kFontAdvance * unitsPerEm / advance;
    scale.ppemY = kInkRows * unitsPerEm / static_cast<double>(top - bottom);
    scale.baselineRow = kFirstInkRow + static_cast<int>(std::lround(static_cast<double>(top) * scale.ppemY / unitsPerEm));
    return true;
}

// Copies a rendered glyph into its cell, centred on the pen advance and
// shifted back inside the cell if its ink would reach past an edge.
void PlaceGlyph(const FT_GlyphSlot slot, const Scale& scale, int glyph, Image& image)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    const int advance = static_cast<int>(slot->advance.x >> 6);
    int left = (kFontCell - advance) / 2 + slot->bitmap_left;
    left = std::clamp(left, 0, std::max(0, kFontCell - width));
    int top = scale.baselineRow - slot->bitmap_top;
    top = std::clamp(top, kFirstInkRow, std::max(kFirstInkRow, kFontCell - rows));
    const int cellX = (glyph % kFontCells) * kFontCell;
    const int cellY = (glyph / kFontCells) * kFontCell;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || px >= kFontCell || py < kFirstInkRow || py >= kFontCell)
                continue;  // a glyph never reaches into a neighbouring cell
            const unsigned char coverage = bitmap.buffer[y * bitmap.pitch + x];
            image.At(cellX + px, cellY + py).a = coverage / 255.0f;
        }
    }
}

bool DrawSet(FT_Library library, const std::string& path, int firstGlyph, Image& image, std::string& error)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = "cannot open font " + path;
        return false;
    }
    Scale scale{};
    bool ok = FindScale(face, scale) &&
              FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(scale.ppemX * 64.0)),
                               static_cast<FT_F26Dot6>(std::lround(scale.ppemY * 64.0)), 72, 72) == 0;
    for (int code = kFontFirstCode; ok && code <= kFontLastCode; ++code) {
        ok = FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0;
        if (ok)
            PlaceGlyph(face->glyph, scale, firstGlyph + code - kFontFirstCode, image);
    }
    if (!ok)
        error = "cannot rasterise " + path;
    FT_Done_Face(face);
    return ok;
}

}  // namespace

bool BuildFontImage(const FontFaces& faces, Image& image, std::string& error)
{
    image = Image(kFontCells * kFontCell, kFontCells * kFontCell);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.At(x, y) = {1.0f, 1.0f, 1.0f, 0.0f};
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    const bool ok = DrawSet(library, faces.regular, 0, image, error) && DrawSet(library, faces.bold, 128, image, error);
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace assetgen
