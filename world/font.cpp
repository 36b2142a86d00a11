// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/font.h"

#include "display/display_modes.h"
#include "display/render_state.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
using GlyphCorners = std::array<GlyphCorner, 4>;

// Per GL context: remade by every BuildGlyphLists.
struct FontLists {
    GLuint texture = 0;
    GLuint listBase = 0;
    std::array<GlyphCorners, GlyphCount> quads{};  // what each list draws
};
FontLists Font;

void CompileGlyph(const GlyphCorners &quad)
{
    glBegin(GL_QUADS);
    for (const GlyphCorner &corner : quad) {
        glTexCoord2f(corner.s, corner.t);
        glVertex2i(corner.x, corner.y);
    }
    glEnd();
    glTranslated(GlyphAdvance, 0, 0);
}

// A single-precision result as it is, never fused into a following addition.
float Rounded(float value)
{
    volatile float stored = value;
    return stored;
}

// Draws a line as its glyph lists would, in one batch of quads, each glyph
// `scale` times as wide and tall and the pen stepping as far more. Run one list
// after another, each glyph goes through its own product of the text
// projection (glOrtho(0, W, H, 0, -1, 1)) and a model-view translated by
// (x + 14k, y) and scaled by (1, 2); only the product's x offset changes from
// glyph to glyph. The batch loads that product itself, with the x offset of
// each glyph given as the z of its vertices and added through the z column,
// every entry worked out in single precision the way GL multiplies the two
// matrices: the corners land on exactly the same window positions, so the
// pixels come out the same. One draw per glyph, besides its time, costs the
// software renderer memory for every draw of a frame: the end text alone
// would take some 16 MB more.
void DrawLine(int x, int y, int scale, const char *text, std::size_t length, int set, const Resolution &view)
{
    const float xScale = 2.0f / static_cast<float>(view.width);
    const float yScale = 2.0f / (0.0f - static_cast<float>(view.height));
    const float yOffset = Rounded(yScale * static_cast<float>(y)) + 1.0f;
    // Times 1 changes no bit: at scale 1 the line is as it always was.
    const auto glyphScale = static_cast<float>(scale);
    const GLfloat columns[16] = {
        xScale * glyphScale, 0, 0, 0,         //
        0, yScale * 2.0f * glyphScale, 0, 0,  //
        1, 0, 0, 0,              // z carries the glyph's x offset into x
        0, yOffset, 0, 1,        //
    };
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(columns);
    glBegin(GL_QUADS);
    for (std::size_t k = 0; k < length; ++k) {
        const int pen = x + GlyphAdvance * scale * static_cast<int>(k);
        const float xOffset = Rounded(xScale * static_cast<float>(pen)) - 1.0f;
        const int glyph = GlyphForCode(static_cast<unsigned char>(text[k]), set);
        for (const GlyphCorner &corner : Font.quads[static_cast<std::size_t>(glyph)]) {
            glTexCoord2f(corner.s, corner.t);
            glVertex3f(static_cast<float>(corner.x), static_cast<float>(corner.y), xOffset);
        }
    }
    glEnd();
}

}  // namespace

void BuildGlyphLists(unsigned fontTexture)
{
    Font.listBase = glGenLists(GlyphCount);
    Font.texture = fontTexture;
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const auto index = static_cast<std::size_t>(glyph);
        Font.quads[index] = GlyphQuad(glyph);
        glNewList(Font.listBase + static_cast<GLuint>(glyph), GL_COMPILE);
        CompileGlyph(Font.quads[index]);
        glEndList();
    }
}

unsigned GlyphListBase()
{
    return Font.listBase;
}

void UseTextView()
{
    const Resolution view = DisplayMode.CurrentResolution();
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, view.width, view.height, 0, -1, 1);  // pixels, y running down from the top-left
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

namespace {

// Draws text[0..length) (dropping the codes that select no glyph) with the
// state PrintText promises around it; a null text draws nothing.
void PrintLine(int x, int y, int scale, int set, char *text, std::size_t length)
{
    const Resolution view = DisplayMode.CurrentResolution();
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, Font.texture);
    UseTextView();

    if (text != nullptr) {
        const int chosenSet = set > 0 ? 1 : 0;
        // A code outside the glyph range would call whatever list happens to
        // carry that name (the world list, say), so it is dropped instead.
        length = KeepDrawableCodes(text, length, chosenSet);

        glEnable(GL_TEXTURE_2D);
        // The base the glyph lists take for this set, left for callers that
        // run them (unsigned wrap-around is intended: base + code lands on
        // the glyph).
        glListBase(Font.listBase + static_cast<GLuint>(128 * chosenSet) - 32u);
        DrawLine(x, y, scale < 1 ? 1 : scale, text, length, chosenSet, view);
    }

    // Back to the window's own view, not the mode's: they differ only once
    // the window has been resized, and the scene then fills the window.
    RestoreView();
    glPopMatrix();
}

}  // namespace

void PrintText(int x, int y, int set, const char *format, ...)
{
    if (format == nullptr) {
        PrintLine(x, y, 1, set, nullptr, 0);
        return;
    }
    char text[TextBufferSize];
    va_list arguments;
    va_start(arguments, format);
    const int formatted = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // The line is the formatted string: it ends at its first zero (a "%c" of
    // 0 ends it) and after 1023 characters, where the buffer cuts it.
    PrintLine(x, y, 1, set, text, formatted < 0 ? 0 : std::strlen(text));
}

void PrintScaledText(int x, int y, int scale, int set, const char *text)
{
    char line[TextBufferSize];
    const std::size_t length = std::min(std::strlen(text), TextBufferSize - 1);
    std::memcpy(line, text, length);
    PrintLine(x, y, scale, set, line, length);
}
