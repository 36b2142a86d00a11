// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/text_backdrop.h"

#include "display/render_state.h"
#include "world/font.h"

#include <GL/gl.h>

void DrawTextBackdrop(int x, int y, int width, int height)
{
    // The enable bits cover the texturing, depth test and blending switched below, and the current
    // bits the colour. The blend function is not set here, so the caller's applies.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    UseTextView();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glColor4d(0, 0, 0, TextBackdropOpacity);
    glBegin(GL_QUADS);
    glVertex2i(x, y);
    glVertex2i(x, y + height);
    glVertex2i(x + width, y + height);
    glVertex2i(x + width, y);
    glEnd();
    RestoreView();
    glPopMatrix();
    glPopAttrib();
}
