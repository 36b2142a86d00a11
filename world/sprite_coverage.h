// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <vector>

struct Texture;

// Where a blended sprite can change the picture. Blended with (source alpha,
// one minus source alpha), a fragment whose filtered alpha is 0 leaves the
// pixel under it exactly as it was, so the parts of a sprite that only reach
// texels of alpha 0 may be left undrawn. The sprite is a rectangle facing the
// eye, so its texture coordinates run linearly across its window rectangle;
// it is sampled with linear filtering and repeat wrapping. No GL here.

// Per texel row of a texture, the linear filter's cells that reach a texel of
// alpha above 0. Cell k blends columns k and k + 1 (wrapping), k running from
// -1 to width - 1. Made from the texture's pixels after loading; a 24-bit
// image is opaque everywhere.
class AlphaCover {
public:
    AlphaCover() = default;
    explicit AlphaCover(const Texture &texture);

    struct CellSpan {
        int first;
        int last;  // below first: no cell of the row reaches a visible texel
    };
    int Width() const { return texelWidth_; }
    int Height() const { return static_cast<int>(rows_.size()); }
    // Row `row` taken modulo the height, as repeat wrapping takes it.
    const CellSpan &Row(int row) const;

private:
    int texelWidth_ = 0;
    std::vector<CellSpan> rows_;
};

// True when some texel's alpha is below 255: blending the texture can show
// what lies behind it. False for a 24-bit image.
bool HasTranslucentTexels(const Texture &texture);

// A sprite's window rectangle (pixels, y up, as glViewport counts) and the
// texture coordinates at its edges.
struct SpriteOnScreen {
    double left, right, bottom, top;
    double sLeft, sRight, tBottom, tTop;
};

// A window rectangle in glScissor's terms.
struct ScissorBox {
    int x, y, width, height;
};

// Boxes, one per horizontal band of the sprite's rows in a view of
// viewWidth x viewHeight, that together hold every pixel where the sprite's
// filtered alpha can be above 0; bands that reach no such texel are left out.
// Each box keeps a pixel and a filter cell of margin on every side, so
// rounding in the rasteriser cannot reach past it.
std::vector<ScissorBox> CoveringBoxes(const AlphaCover &cover, const SpriteOnScreen &sprite, int viewWidth,
                                      int viewHeight, int bands);
