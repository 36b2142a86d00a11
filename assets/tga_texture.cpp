// SPDX-License-Identifier: GPL-2.0-or-later
#include <GL/gl.h>

#include <string>

#include "assets/refused_file.h"
#include "assets/texture.h"
#include "assets/tga_reader.h"

namespace {
GLint LargestTexture()
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

bool FitsTheDriver(const Texture &texture, const char *path)
{
    if (FitsLargestTexture(texture.width, texture.height))
        return true;
    const std::string reason = "images wider or taller than " + std::to_string(LargestTexture()) +
                               " pixels are not taken by this graphics driver; scale it down";
    ReportRefusedFile(path, reason.c_str());
    return false;
}

void ClearGlErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}
}  // namespace

bool FitsLargestTexture(std::uint32_t width, std::uint32_t height)
{
    const auto largest = static_cast<std::uint32_t>(LargestTexture());
    return width <= largest && height <= largest;
}

bool LoadTgaTexture(Texture &texture, const char *path)
{
    // Whatever name the record held belongs to an earlier load, perhaps of
    // a closed context whose numbers now name other textures.
    texture.glName = 0;
    if (!ReadTgaFile(texture, path) || !FitsTheDriver(texture, path))
        return false;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    const GLenum format = texture.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
    // The rows are packed; GL's default alignment of 4 would skew any row
    // whose length is not a multiple of 4 bytes.
    const bool packedRows = (texture.width * (texture.bitsPerPixel / 8)) % 4 != 0;
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Used at its own size: no rescaling to powers of two.
    ClearGlErrors();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(texture.width),
                 static_cast<GLsizei>(texture.height), 0, format, GL_UNSIGNED_BYTE, texture.pixels.data());
    const bool accepted = glGetError() == GL_NO_ERROR;
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!accepted) {
        // An image GL refused draws nothing: it counts as not loaded.
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &name);
        ReportRefusedFile(path, "the graphics driver refused the image; scale it down");
        return false;
    }
    texture.glName = name;
    return true;
}
