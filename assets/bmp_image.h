#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A Windows bitmap as packed 24-bit RGB: `width` x `height` x 3 bytes, R,G,B
// per pixel, rows without padding, bottom row first. The caller owns it.
struct BmpImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// Reads the bitmap data file `path`, looked up as LocateDataFile does: a
// 14-byte "BM" file header followed by a 40-byte info header or a 12-byte
// core header, or such a header alone; any bit depth and compression the
// decoder takes. A missing file gives none without a message. A file that is
// there but cannot be used gives none after one message, caption "Error",
// with one of the texts "Failed to open DIB file <path>.\n" (the name as
// given, wherever it was found), "Unknown DIB file format.", "Out of memory."
// or "Image file conversion error.". Needs no GL context.
std::optional<BmpImage> LoadBmpImage(const char *path);

// What LoadBmpImage does once the file's `size` bytes are in memory: the
// header check, the decode and, on failure, its one message.
std::optional<BmpImage> ReadBmp(const std::uint8_t *bytes, std::size_t size);

// Who shows LoadBmpImage's messages. By default a modal message box of the
// window system; tests put in a recorder. Passing nullptr restores the box.
using BmpErrorReporter = void (*)(const char *text, const char *caption);
void SetBmpErrorReporter(BmpErrorReporter reporter);
