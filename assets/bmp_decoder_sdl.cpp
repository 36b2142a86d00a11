// SPDX-License-Identifier: GPL-2.0-or-later
#include <SDL.h>

#include <climits>
#include <cstring>
#include <new>

#include "assets/bmp_decoder.h"

namespace {
// Decodes a bitmap file in memory through SDL into tightly packed RGB. DecodeBmp loads the file,
// converts the surface to 24-bit RGB and has its rows copied in reverse order, releasing each
// surface on the way out. Failed SDL calls are sorted by their error text, so the error is cleared
// before the first of them.
BmpDecodeResult Failure()
{
    // SDL reports allocation failures with its own standard text.
    return std::strstr(SDL_GetError(), "Out of memory") != nullptr ? BmpDecodeResult::OutOfMemory
                                                                   : BmpDecodeResult::ConversionError;
}

BmpDecodeResult CopyRowsBottomFirst(const SDL_Surface &rgb, BmpImage &image)
{
    // Packed rows carry no padding, while the surface's may: 3 pixels take 9 bytes here, whatever
    // the pitch.
    const std::size_t rowBytes = static_cast<std::size_t>(rgb.w) * 3;
    try {
        image.pixels.resize(rowBytes * static_cast<std::size_t>(rgb.h));
    } catch (const std::bad_alloc &) {
        return BmpDecodeResult::OutOfMemory;
    }
    const auto *surfacePixels = static_cast<const std::uint8_t *>(rgb.pixels);
    for (int row = 0; row < rgb.h; ++row) {
        // SDL keeps the top row first, so with 3 rows, output row 0 comes from surface row 2.
        const std::uint8_t *source = surfacePixels + static_cast<std::size_t>(rgb.h - 1 - row) * rgb.pitch;
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(row) * rowBytes, source, rowBytes);
    }
    image.width = rgb.w;
    image.height = rgb.h;
    return BmpDecodeResult::Decoded;
}
}  // namespace

BmpDecodeResult DecodeBmp(const std::uint8_t *bytes, std::size_t size, BmpImage &image)
{
    // SDL takes the size as an int, which a larger one would not fit.
    if (size > INT_MAX)
        return BmpDecodeResult::OutOfMemory;
    SDL_ClearError();
    SDL_RWops *stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (stream == nullptr)
        return Failure();
    // The 1 makes SDL close the stream, whether or not loading succeeds.
    SDL_Surface *loaded = SDL_LoadBMP_RW(stream, 1);
    if (loaded == nullptr)
        return Failure();
    // SDL_PIXELFORMAT_RGB24 is R, G, B in memory order whatever the host's endianness.
    SDL_Surface *rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr)
        return Failure();

    // Stands if the surface cannot be locked.
    BmpDecodeResult result = BmpDecodeResult::ConversionError;
    if (SDL_LockSurface(rgb) == 0) {
        result = CopyRowsBottomFirst(*rgb, image);
        SDL_UnlockSurface(rgb);
    }
    SDL_FreeSurface(rgb);
    return result;
}
