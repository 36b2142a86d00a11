// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// One TGA image and the GL texture made from it.
//
// The pixel block belongs to the record; a later load replaces (and so
// releases) it. `glName` belongs to the GL context that was current when the
// load ran: it is 0 until the first successful load and after any failed one,
// so callers may bind it whatever happened and get no image, never another
// texture's (after a new window the old number may name one). Names of an earlier
// context are never deleted here: after the window is re-opened the same
// numbers may name the new context's textures.
struct Texture {
    std::vector<std::uint8_t> pixels;  // width x height x bitsPerPixel/8 bytes, R,G,B(,A), rows in file order
    std::uint32_t bitsPerPixel = 0;    // 24 or 32 after a successful load
    std::uint32_t width = 0;           // pixels
    std::uint32_t height = 0;          // pixels
    std::uint32_t glName = 0;          // the GL texture object name
};

// Reads an uncompressed 24- or 32-bit TGA file into `texture` and makes its
// GL texture (linear filters, no mipmaps, no rescaling), leaving it bound to
// GL_TEXTURE_2D. False when the file is missing or not of that kind, or
// wider or taller than GL's largest texture (GL_MAX_TEXTURE_SIZE), or GL
// refuses the upload: the record then holds what the reader left (see
// tga_reader.h), `glName` is 0 and no texture is made. A file that is there
// but refused gets its line on standard error. Needs a current GL context.
bool LoadTgaTexture(Texture &texture, const char *path);

// Whether GL takes a texture of `width` x `height` pixels at all: past its
// largest (GL_MAX_TEXTURE_SIZE) it refuses the upload and leaves a texture
// without an image. Needs a current GL context.
bool FitsLargestTexture(std::uint32_t width, std::uint32_t height);
