// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/sprite_coverage.h"

#include "assets/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
constexpr std::size_t AlphaByte = 3;  // R, G, B, A
constexpr std::uint8_t Opaque = 255;

bool HasAlpha(const Texture &texture)
{
    const std::size_t texels = static_cast<std::size_t>(texture.width) * texture.height;
    return texture.bitsPerPixel == 32 && texture.pixels.size() >= texels * 4;
}

std::uint8_t AlphaAt(const Texture &texture, int column, int row)
{
    const std::size_t texel = static_cast<std::size_t>(row) * texture.width + static_cast<std::size_t>(column);
    return texture.pixels[texel * 4 + AlphaByte];
}

int Wrapped(int index, int size)
{
    return ((index % size) + size) % size;
}

AlphaCover::CellSpan Merged(const AlphaCover::CellSpan &a, const AlphaCover::CellSpan &b)
{
    if (a.last < a.first)
        return b;
    if (b.last < b.first)
        return a;
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// The texture coordinate t at window height y, which runs linearly from the
// bottom edge to the top one.
double TAt(const SpriteOnScreen &sprite, double y)
{
    return sprite.tBottom + (sprite.tTop - sprite.tBottom) * (y - sprite.bottom) / (sprite.top - sprite.bottom);
}

double XAt(const SpriteOnScreen &sprite, double s)
{
    return sprite.left + (s - sprite.sLeft) * (sprite.right - sprite.left) / (sprite.sRight - sprite.sLeft);
}

// The filter cells of every texel row that the pixel rows ra .. rb - 1 sample,
// with a pixel and a cell of margin on either side.
AlphaCover::CellSpan BandCells(const AlphaCover &cover, const SpriteOnScreen &sprite, int ra, int rb)
{
    const double height = cover.Height();
    const double v0 = TAt(sprite, ra - 0.5) * height - 0.5;
    const double v1 = TAt(sprite, rb + 0.5) * height - 0.5;
    const int firstCell = static_cast<int>(std::floor(std::min(v0, v1))) - 1;
    const int lastCell = static_cast<int>(std::floor(std::max(v0, v1))) + 1;
    // Cell c blends texel rows c and c + 1; more rows than the texture has
    // would only visit the same ones again.
    const int lastRow = std::min(lastCell + 1, firstCell + cover.Height() - 1);
    AlphaCover::CellSpan cells{0, -1};
    for (int row = firstCell; row <= lastRow; ++row)
        cells = Merged(cells, cover.Row(row));
    return cells;
}
}  // namespace

AlphaCover::AlphaCover(const Texture &texture)
    : texelWidth_(static_cast<int>(texture.width)), rows_(texture.height, CellSpan{-1, texelWidth_ - 1})
{
    if (!HasAlpha(texture))
        return;
    for (int row = 0; row < Height(); ++row) {
        CellSpan &span = rows_[static_cast<std::size_t>(row)];
        span = {0, -1};
        for (int cell = -1; cell < texelWidth_; ++cell) {
            const bool reaches = AlphaAt(texture, Wrapped(cell, texelWidth_), row) > 0 ||
                                 AlphaAt(texture, Wrapped(cell + 1, texelWidth_), row) > 0;
            if (reaches)
                span = Merged(span, {cell, cell});
        }
    }
}

const AlphaCover::CellSpan &AlphaCover::Row(int row) const
{
    return rows_[static_cast<std::size_t>(Wrapped(row, Height()))];
}

bool HasTranslucentTexels(const Texture &texture)
{
    if (!HasAlpha(texture))
        return false;
    for (int row = 0; row < static_cast<int>(texture.height); ++row)
        for (int column = 0; column < static_cast<int>(texture.width); ++column)
            if (AlphaAt(texture, column, row) < Opaque)
                return true;
    return false;
}

std::vector<ScissorBox> CoveringBoxes(const AlphaCover &cover, const SpriteOnScreen &sprite, int viewWidth,
                                      int viewHeight, int bands)
{
    std::vector<ScissorBox> boxes;
    if (cover.Width() == 0 || cover.Height() == 0 || bands < 1)
        return boxes;
    const int firstRow = std::max(0, static_cast<int>(std::floor(std::min(sprite.bottom, sprite.top))));
    const int endRow = std::min(viewHeight, static_cast<int>(std::ceil(std::max(sprite.bottom, sprite.top))));
    const int rows = endRow - firstRow;
    const double width = cover.Width();
    for (int band = 0; band < bands && rows > 0; ++band) {
        const int ra = firstRow + rows * band / bands;
        const int rb = firstRow + rows * (band + 1) / bands;
        const AlphaCover::CellSpan cells = BandCells(cover, sprite, ra, rb);
        if (rb <= ra || cells.last < cells.first)
            continue;
        // Cell k holds u = s * width - 0.5 from k to k + 1; one cell more on
        // either side.
        const double xa = XAt(sprite, (cells.first - 0.5) / width);
        const double xb = XAt(sprite, (cells.last + 2.5) / width);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(xa, xb))) - 1);
        const int x1 = std::min(viewWidth, static_cast<int>(std::ceil(std::max(xa, xb))) + 1);
        if (x1 > x0)
            boxes.push_back({x0, ra, x1 - x0, rb - ra});
    }
    return boxes;
}
