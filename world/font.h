// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <array>
#include <cstddef>

// The bitmap font that prints every text on screen: one texture of 16 x 16
// glyph cells and one display list per cell. Glyphs 0-127 (the upper half of
// the image) are character set 0, glyphs 128-255 character set 1.
//
// The glyph lists and the font texture belong to one GL context: the texture
// set load calls BuildGlyphLists again in every new context.

constexpr int GlyphCount = 256;
constexpr int GlyphColumns = 16;
constexpr int GlyphAdvance = 14;     // pen step in text units; quads are 16 wide, so neighbours overlap by 2
constexpr int GlyphQuadSize = 16;    // quad width and height in text units (drawn at double height)
constexpr std::size_t TextBufferSize = 1024;  // a formatted line holds at most 1023 characters

// One corner of a glyph quad: integer vertex, single-precision texture coordinate.
struct GlyphCorner {
    int x;
    int y;
    float s;
    float t;
};

// The four corners of glyph g's quad in drawing order: lower-left, lower-right,
// upper-right, upper-left as seen on screen (text units run y downwards). The
// lower edge takes the cell's lower edge exactly, the upper edge sits 0.001
// below the cell's top.
std::array<GlyphCorner, 4> GlyphQuad(int glyph);

// The glyph a character code draws in `set` (0 or below: set 0; above: set 1),
// or -1 when the code selects no glyph list (set 0 below 32, set 1 above 159).
int GlyphForCode(unsigned char code, int set);

// Drops, in place, the codes of text[0..length) that select no glyph in `set`;
// returns the new length. Such codes draw nothing and do not move the pen.
std::size_t KeepDrawableCodes(char *text, std::size_t length, int set);

// Takes 256 fresh list names and compiles the glyph lists with `fontTexture`
// bound; remembers the texture for PrintText. Needs a current GL context; run
// in every new context, right after the font texture is loaded.
void BuildGlyphLists(unsigned fontTexture);

// The first of the 256 glyph lists of the latest BuildGlyphLists: glyph g is
// list GlyphListBase() + g. Each draws its glyph's quad at the pen and then
// moves the pen 14 units to the right.
unsigned GlyphListBase();

// The view text is drawn in: the current display mode's pixels, y running
// down from the top-left corner, in a viewport of the mode's size at the
// window's bottom-left corner; the model-view matrix becomes the identity.
// RestoreView (display/render_state.h) puts the window's own view back.
void UseTextView();

// Formats a line printf-style (ended at its first zero, cut at 1023
// characters) and draws it with its first glyph's top-left corner at pixel
// (x, y) from the screen's top-left, in the pixels of the current display
// mode (whatever the window's real size), each glyph 16 x 32 pixels, 14
// pixels apart. `set` 0 (or below) selects character set 0, anything above
// set 1. The glyphs take the current GL colour. Callers are in model-view
// mode; afterwards the model-view matrix is as on entry, the viewport and the
// game's perspective are the window's (see RestoreView), and GL_TEXTURE_2D is
// enabled with the font bound. A null format draws nothing but restores the
// same state. The line comes out pixel for pixel as running its glyph lists
// under the text projection would draw it, in one batch.
void PrintText(int x, int y, int set, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

// Draws `text` (no format; cut at 1023 characters) as PrintText draws a line,
// with its top-left corner at pixel (x, y) and every glyph `scale` times as
// large (16 x 32 pixels at 1, 32 x 64 at 2) and as far apart (14 x scale
// pixels); a scale below 1 counts as 1. At scale 1 the pixels are exactly
// PrintText's.
void PrintScaledText(int x, int y, int scale, int set, const char *text);
