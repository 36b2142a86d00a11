#include "world/font.h"

#include "display/display_modes.h"
#include "display/render_state.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>

namespace {
// Per GL context: remade by every BuildGlyphLists.
struct FontLists {
    GLuint texture = 0;
    GLuint listBase = 0;
};
FontLists Font;

void CompileGlyph(int glyph)
{
    glBegin(GL_QUADS);
    for (const GlyphCorner &corner : GlyphQuad(glyph)) {
        glTexCoord2f(corner.s, corner.t);
        glVertex2i(corner.x, corner.y);
    }
    glEnd();
    glTranslated(GlyphAdvance, 0, 0);
}

// Back to the game's own perspective for the mode, as the display sets it.
void RestorePerspective(const Resolution &view)
{
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective(view.width, view.height);
    glMatrixMode(GL_MODELVIEW);
}
}  // namespace

void BuildGlyphLists(unsigned fontTexture)
{
    Font.listBase = glGenLists(GlyphCount);
    Font.texture = fontTexture;
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        glNewList(Font.listBase + static_cast<GLuint>(glyph), GL_COMPILE);
        CompileGlyph(glyph);
        glEndList();
    }
}

void PrintText(int x, int y, int set, const char *format, ...)
{
    const Resolution view = DisplayMode.CurrentResolution();
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, Font.texture);
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, view.width, view.height, 0, -1, 1);  // pixels, y running down from the top-left
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    if (format != nullptr) {
        char text[TextBufferSize];
        va_list arguments;
        va_start(arguments, format);
        const int formatted = std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        std::size_t length = formatted < 0 ? 0 : static_cast<std::size_t>(formatted);
        if (length > sizeof text - 1)
            length = sizeof text - 1;
        const int chosenSet = set > 0 ? 1 : 0;
        // A code outside the glyph range would call whatever list happens to
        // carry that name (the world list, say), so it is dropped instead.
        length = KeepDrawableCodes(text, length, chosenSet);

        glEnable(GL_TEXTURE_2D);
        glLoadIdentity();
        glTranslated(x, y, 0);
        // Unsigned wrap-around is intended: list base + code lands on the glyph.
        glListBase(Font.listBase + static_cast<GLuint>(128 * chosenSet) - 32u);
        glScalef(1.0f, 2.0f, 1.0f);
        glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    }

    RestorePerspective(view);
    glPopMatrix();
}
