// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "display/display_modes.h"
#include "world/font.h"

#include <cstddef>

// The size a line of text takes on screen, and the largest text scale at
// which a block of text fits a view.

// Pixels across a line of `glyphs` at scale 1: the pen's steps and the last
// glyph's quad.
constexpr int LineWidth(std::size_t glyphs)
{
    return glyphs == 0 ? 0 : GlyphAdvance * (static_cast<int>(glyphs) - 1) + GlyphQuadSize;
}
constexpr int LineHeight = 2 * GlyphQuadSize;  // pixels down a line at scale 1

// The largest scale from 1 to `wanted` at which a block of `width` x
// `height` pixels at scale 1 fits inside `view`; 1 when none does, since the
// size at scale 1 is the least a text is drawn at.
int ScaleThatFits(int wanted, int width, int height, Resolution view);
