// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A Windows bitmap as packed 24-bit RGB: `width` x `height` x 3 bytes, R,G,B
// per pixel, rows without padding, bottom row first. The caller owns it.
struct BmpImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// What reading a bitmap gave: the picture, or for a file that is there but
// cannot be used, the text of the message box the game shows for it (caption
// "Error") and the reason for the player's line on standard error. Neither
// for a missing file, which the art may well lack. The caller shows both.
struct BmpLoad {
    std::optional<BmpImage> image;
    std::string boxText;           // empty when loaded or missing
    const char *reason = nullptr;  // null when loaded or missing
};

// Reads the bitmap data file `path`, looked up as LocateDataFile does: a
// 14-byte "BM" file header followed by a 40-byte info header or a 12-byte
// core header, or such a header alone; any bit depth and compression the
// decoder takes. A missing file gives nothing at all. A file that is there
// but cannot be used gives the box text "Failed to open DIB file <path>.\n"
// (the name as given, wherever it was found), "Unknown DIB file format.",
// "Out of memory." or "Image file conversion error.". A picture of more than
// MaxBmpPixels pixels (see bmp_header.h) is refused with the last before it
// is decoded, and only the first MaxBmpFileBytes of the file are read. Any
// allocation that fails gives "Out of memory.". Shows nothing itself; needs
// no GL context.
BmpLoad LoadBmpImage(const char *path);

// What LoadBmpImage does once the file's `size` bytes are in memory: the
// header check and the decode.
BmpLoad ReadBmp(const std::uint8_t *bytes, std::size_t size);
