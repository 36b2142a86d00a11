#include <GL/gl.h>

#include "assets/texture.h"
#include "assets/tga_reader.h"

bool LoadTgaTexture(Texture &texture, const char *path)
{
    if (!ReadTgaFile(texture, path))
        return false;

    GLuint name = 0;
    glGenTextures(1, &name);
    texture.glName = name;
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    const GLenum format = texture.bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
    // The rows are packed; GL's default alignment of 4 would skew any row
    // whose length is not a multiple of 4 bytes.
    const bool packedRows = (texture.width * (texture.bitsPerPixel / 8)) % 4 != 0;
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Used at its own size: no rescaling to powers of two.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(texture.width),
                 static_cast<GLsizei>(texture.height), 0, format, GL_UNSIGNED_BYTE, texture.pixels.data());
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}
