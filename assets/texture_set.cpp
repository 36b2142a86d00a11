// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/texture_set.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <utility>

#include "assets/bmp_image.h"
#include "assets/bmp_scaling.h"
#include "assets/refused_file.h"

Texture FontTexture;
Texture CannonballTexture;
Texture SmokeTexture;
Texture GunTexture;
Texture WaterTexture;
std::uint32_t BmpTextureNames[BmpTextureCount] = {};

namespace {
// A new texture holding `picture` and its mipmaps, at power-of-two sizes;
// its name is given only once its image is in GL. Without memory for the
// scaled copy, or when GLU fails, `name` stays 0 and the texture binds as a
// missing image does.
void MakeMipmappedTexture(BmpImage picture, std::uint32_t &name)
{
    const std::optional<BmpImage> image = AtPowersOfTwo(std::move(picture));
    if (!image)
        return;
    GLuint made = 0;
    glGenTextures(1, &made);
    glBindTexture(GL_TEXTURE_2D, made);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Packed 3-byte pixels: rows are a multiple of 4 bytes only for widths that are.
    const bool packedRows = (image->width * 3) % 4 != 0;
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint built =
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image->width, image->height, GL_RGB, GL_UNSIGNED_BYTE, image->pixels.data());
    if (packedRows)
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (built != 0) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &made);
        return;
    }
    name = made;
}
}  // namespace

std::vector<std::string> LoadTextureSet()
{
    LoadTgaTexture(FontTexture, "art/font.tga");
    LoadTgaTexture(CannonballTexture, "art/cannonball.tga");
    LoadTgaTexture(SmokeTexture, "art/smoke.tga");

    std::vector<std::string> boxes;
    for (int i = 0; i < BmpTextureCount; ++i) {
        // A failure leaves no name: the old one may belong to a closed
        // context, whose numbers the new one gives to other textures.
        BmpTextureNames[i] = 0;
        // Each image is released before the next file is read.
        BmpLoad load = LoadBmpImage(BmpTextureFiles[i]);
        if (load.image && !FitsLargestTexture(static_cast<std::uint32_t>(load.image->width), static_cast<std::uint32_t>(load.image->height))) {
            load.image.reset();
            load.boxText = "Image file conversion error.";
            load.reason = "bitmaps wider or taller than this graphics driver's largest texture are not read; "
                          "scale it down";
        }
        if (load.image) {
            MakeMipmappedTexture(std::move(*load.image), BmpTextureNames[i]);
            continue;
        }
        if (load.reason != nullptr) {
            ReportRefusedFile(BmpTextureFiles[i], load.reason);
            boxes.push_back(std::move(load.boxText));
        }
    }
    return boxes;
}
