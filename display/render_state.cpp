// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/render_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

void ApplyPerspective(int width, int height)
{
    // The near plane is the single-precision 0.1 widened to double, exactly.
    constexpr double nearPlane = static_cast<double>(0.1f);
    gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), nearPlane, 4000.0);
}

namespace {
// The window's client size as the last ResizeView set it.
int ViewWidth = 1;
int ViewHeight = 1;
}  // namespace

void ResizeView(int width, int height)
{
    ViewWidth = width;
    ViewHeight = height == 0 ? 1 : height;
    RestoreView();
    glLoadIdentity();
}

void RestoreView()
{
    glViewport(0, 0, ViewWidth, ViewHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective(ViewWidth, ViewHeight);
    glMatrixMode(GL_MODELVIEW);
}

bool InitRenderState()
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1000.0);  // clamped to 1 by GL
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    return true;
}
