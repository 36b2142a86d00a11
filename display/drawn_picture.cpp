// SPDX-License-Identifier: GPL-2.0-or-later
#include "display/drawn_picture.h"

#include "display/window_system.h"

#include <GL/gl.h>

#include <new>

// Finds the drawable's size, makes room for its pixels and only then touches GL, so with nothing
// to fill it returns early.
Picture ReadDrawnPicture()
{
    Picture picture;
    ws::DrawableSize(picture.width, picture.height);
    try {
        picture.rgba.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4);
    } catch (const std::bad_alloc &) {
        // Width and height stay set here, so only an empty rgba shows the failure.
        return picture;
    }
    // Without a window DrawableSize gives 0 x 0.
    if (picture.rgba.empty())
        return picture;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);  // four bytes a pixel: rows are packed either way
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}
