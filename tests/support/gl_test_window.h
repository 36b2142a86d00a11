// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tests/support/live_world.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

// A windowed game window with a current GL context for tests that draw: it
// goes through the same opening path as the game (fixed render state and
// perspective projection included) and closes in the destructor. The
// platform stands in the outside gate while it lives, as in play.
struct GlTestWindow {
    explicit GlTestWindow(int width = 256, int height = 256);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow &) = delete;
    GlTestWindow &operator=(const GlTestWindow &) = delete;

    LiveGate gate;
    bool opened = false;
};

// Uploads a 256 x 256 RGBA font image as a new texture drawn with `filter`
// (GL_NEAREST: each texel as it is).
GLuint UploadFontTexture(const std::vector<std::uint8_t> &texels, GLint filter = GL_NEAREST);
// A font whose every glyph cell is solid white, so a glyph covers its whole quad.
GLuint SolidWhiteFontTexture();
