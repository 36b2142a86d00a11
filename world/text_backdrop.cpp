// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/text_backdrop.h"

#include "display/display_modes.h"
#include "display/render_state.h"

#include <GL/gl.h>

void DrawTextBackdrop(int x, int y, int width, int height)
{
    const Resolution view = DisplayMode.CurrentResolution();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glViewport(0, 0, view.width, view.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, view.width, view.height, 0, -1, 1);  // pixels, y running down from the top-left
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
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
