// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/sprite_coverage.h"

#include "assets/texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// A 32-bit texture, opaque grey where `alpha` says and clear elsewhere;
// alpha rows are listed from texture row 0.
Texture AlphaTexture(const std::vector<std::vector<std::uint8_t>> &alpha)
{
    Texture texture;
    texture.bitsPerPixel = 32;
    texture.height = static_cast<std::uint32_t>(alpha.size());
    texture.width = static_cast<std::uint32_t>(alpha[0].size());
    for (const auto &row : alpha)
        for (const std::uint8_t a : row)
            texture.pixels.insert(texture.pixels.end(), {128, 128, 128, a});
    return texture;
}

// A size x size texture, clear but for a block of alpha 255 at columns
// c0..c1, rows r0..r1.
Texture Blob(int c0, int c1, int r0, int r1, int size = 16)
{
    const auto side = static_cast<std::size_t>(size);
    std::vector<std::vector<std::uint8_t>> alpha(side, std::vector<std::uint8_t>(side, 0));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            alpha[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 255;
    return AlphaTexture(alpha);
}

int Wrap(int i, int n)
{
    return ((i % n) + n) % n;
}

// Whether linear filtering with repeat wrapping at (s, t) reads any texel of
// alpha above 0: the four texels around u = s w - 0.5, v = t h - 0.5.
bool ReachesVisibleTexel(const Texture &texture, double s, double t)
{
    const int w = static_cast<int>(texture.width);
    const int h = static_cast<int>(texture.height);
    const int i = static_cast<int>(std::floor(s * w - 0.5));
    const int j = static_cast<int>(std::floor(t * h - 0.5));
    for (int dj = 0; dj < 2; ++dj)
        for (int di = 0; di < 2; ++di)
            if (texture.pixels[static_cast<std::size_t>((Wrap(j + dj, h) * w + Wrap(i + di, w)) * 4 + 3)] > 0)
                return true;
    return false;
}

bool InsideABox(const std::vector<ScissorBox> &boxes, int x, int y)
{
    for (const ScissorBox &b : boxes)
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
            return true;
    return false;
}

long Area(const std::vector<ScissorBox> &boxes)
{
    long area = 0;
    for (const ScissorBox &b : boxes)
        area += static_cast<long>(b.width) * b.height;
    return area;
}

// Like the gun: s from 0 at the left to 1 at the right, t from 0.01 at the top
// to 1 at the bottom, reaching past the view's lower and right edges.
constexpr SpriteOnScreen GunLike{300.5, 700.25, -150.75, 390.0, 0.0, 1.0, 1.0, 0.01};
// Wholly in view, so both wraps show at its edges.
constexpr SpriteOnScreen InView{100.25, 400.5, 50.5, 300.75, 0.0, 1.0, 1.0, 0.01};
constexpr int ViewWidth = 640;
constexpr int ViewHeight = 480;

// The pixels of the view whose centre lies on the sprite and reads a visible
// texel but that fall in no box.
int MissedPixels(const Texture &texture, const SpriteOnScreen &sprite, const std::vector<ScissorBox> &boxes)
{
    int missed = 0;
    for (int y = 0; y < ViewHeight; ++y) {
        for (int x = 0; x < ViewWidth; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (px < sprite.left || px > sprite.right || py < sprite.bottom || py > sprite.top)
                continue;
            const double s = sprite.sLeft + (sprite.sRight - sprite.sLeft) * (px - sprite.left) / (sprite.right - sprite.left);
            const double t =
                sprite.tBottom + (sprite.tTop - sprite.tBottom) * (py - sprite.bottom) / (sprite.top - sprite.bottom);
            if (ReachesVisibleTexel(texture, s, t) && !InsideABox(boxes, x, y))
                ++missed;
        }
    }
    return missed;
}
}  // namespace

TEST(AlphaCover, ListsTheFilterCellsThatReachAVisibleTexelWrappingAtTheEdges)
{
    const Texture texture = AlphaTexture({
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 0, 0, 0},
        {255, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 255, 255, 0, 0},
    });
    const AlphaCover cover(texture);
    EXPECT_EQ(cover.Width(), 8);
    EXPECT_EQ(cover.Height(), 4);
    EXPECT_LT(cover.Row(0).last, cover.Row(0).first);
    struct Case {
        int row, first, last;
    };
    // Cell k blends columns k and k + 1; cell -1 and cell 7 both reach column
    // 0 through the wrap.
    for (const Case c : {Case{1, 2, 3}, Case{2, -1, 7}, Case{3, 3, 5}, Case{-1, 3, 5}, Case{6, -1, 7}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(cover.Row(c.row).first, c.first);
        EXPECT_EQ(cover.Row(c.row).last, c.last);
    }
}

TEST(AlphaCover, TakesAnImageWithoutAlphaAsOpaqueEverywhere)
{
    Texture texture;
    texture.bitsPerPixel = 24;
    texture.width = 4;
    texture.height = 2;
    texture.pixels.assign(4 * 2 * 3, 0);
    const AlphaCover cover(texture);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(cover.Row(row).first, -1);
        EXPECT_EQ(cover.Row(row).last, 3);
    }
    EXPECT_FALSE(HasTranslucentTexels(texture));
}

TEST(HasTranslucentTexels, OnlyWhenSomeAlphaIsBelowFull)
{
    EXPECT_FALSE(HasTranslucentTexels(AlphaTexture({{255, 255}, {255, 255}})));
    EXPECT_TRUE(HasTranslucentTexels(AlphaTexture({{255, 255}, {255, 254}})));
    EXPECT_TRUE(HasTranslucentTexels(AlphaTexture({{0, 255}, {255, 255}})));
}

// Every pixel whose filter reads a visible texel lies in a box, for blobs in
// the middle and against each edge (where the wrap carries them across), on a
// sprite reaching past the view's edges and on one wholly in view.
TEST(CoveringBoxes, HoldEveryPixelThatCanShowAVisibleTexel)
{
    const Texture blobs[] = {Blob(6, 9, 6, 9), Blob(0, 2, 0, 15), Blob(13, 15, 3, 4), Blob(4, 5, 0, 0),
                             Blob(4, 5, 15, 15)};
    for (const SpriteOnScreen &sprite : {GunLike, InView}) {
        for (const Texture &texture : blobs) {
            const AlphaCover cover(texture);
            for (const int bands : {1, 5, 16}) {
                const std::vector<ScissorBox> boxes = CoveringBoxes(cover, sprite, ViewWidth, ViewHeight, bands);
                EXPECT_EQ(MissedPixels(texture, sprite, boxes), 0) << bands << " bands";
                for (const ScissorBox &b : boxes) {
                    EXPECT_GE(b.x, 0);
                    EXPECT_GE(b.y, 0);
                    EXPECT_LE(b.x + b.width, ViewWidth);
                    EXPECT_LE(b.y + b.height, ViewHeight);
                }
            }
        }
    }
}

// A blob in the middle of the image: one band is cut to the blob's columns,
// sixteen to its rows as well; a clear image needs no box at all.
TEST(CoveringBoxes, LeaveOutTheClearParts)
{
    const long visibleRows = static_cast<long>(GunLike.top);
    const long sprite = static_cast<long>(ViewWidth - GunLike.left) * visibleRows;
    const AlphaCover middle(Blob(30, 33, 30, 33, 64));
    const long one = Area(CoveringBoxes(middle, GunLike, ViewWidth, ViewHeight, 1));
    const long sixteen = Area(CoveringBoxes(middle, GunLike, ViewWidth, ViewHeight, 16));
    EXPECT_LT(one, sprite / 5);
    EXPECT_LT(sixteen, one / 3);
    EXPECT_EQ(CoveringBoxes(AlphaCover(Blob(0, 15, 0, 15)), GunLike, ViewWidth, ViewHeight, 4).size(), 4u);
    const AlphaCover clear(AlphaTexture(std::vector<std::vector<std::uint8_t>>(16, std::vector<std::uint8_t>(16, 0))));
    EXPECT_TRUE(CoveringBoxes(clear, GunLike, ViewWidth, ViewHeight, 16).empty());
}
