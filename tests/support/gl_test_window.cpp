// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/gl_test_window.h"

#include "display/display.h"

#include <gtest/gtest.h>

// Gives drawing tests a game window that lasts as long as the object, and font textures that need
// the GL context this window brings.
GlTestWindow::GlTestWindow(int width, int height)
{
    opened = OpenGameWindow("Vantrel test", width, height, 32, false);
    EXPECT_TRUE(opened) << "no GL window: run the tests under Xvfb";
}

GlTestWindow::~GlTestWindow()
{
    CloseGameWindow();
}

GLuint UploadFontTexture(const std::vector<std::uint8_t> &texels, GLint filter)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Reads 256 x 256 x 4 = 262144 bytes, so texels must hold at least that many.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return name;
}

GLuint SolidWhiteFontTexture()
{
    return UploadFontTexture(std::vector<std::uint8_t>(256 * 256 * 4, 255));
}
