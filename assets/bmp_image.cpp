// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/bmp_image.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>

#include "assets/bmp_decoder.h"
#include "assets/bmp_header.h"
#include "assets/file_bytes.h"
#include "common/data_files.h"

namespace {
// Loads a bitmap from disk or memory and turns each failure into a text for the player and a
// reason. LoadBmpImage finds and reads the file, then hands its bytes to ReadBmp, which has the
// header judged, adds a file header where there is none, and only then decodes. A null path or a
// missing file gives an empty result with no message.
constexpr const char *OutOfMemory = "Out of memory.";
constexpr const char *ConversionError = "Image file conversion error.";

BmpLoad Refuse(std::string boxText, const char *reason)
{
    BmpLoad refused;
    refused.boxText = std::move(boxText);
    refused.reason = reason;
    return refused;
}

std::string OpenFailureText(const char *path)
{
    const char *format = "Failed to open DIB file %s.\n";
    // The first call only measures. For a.bmp it gives 31, so the buffer is 32 with the
    // terminating zero, which is dropped again at the end.
    const int length = std::snprintf(nullptr, 0, format, path);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, path);
    text.pop_back();
    return text;
}
}  // namespace

BmpLoad LoadBmpImage(const char *path)
{
    if (path == nullptr)
        return {};
    // A missing file is an expected case (the art may be incomplete): no message.
    const std::string found = LocateDataFile(path);
    // F_OK asks whether the file exists, not whether it may be read, so one without read
    // permission goes on to the read below.
    if (access(found.c_str(), F_OK) != 0)
        return {};

    // The message names the file as the game does, wherever it was found.
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadFileBytes(found.c_str(), MaxBmpFileBytes);
    } catch (const std::bad_alloc &) {
        return Refuse(OutOfMemory, "not enough memory to read it");
    }
    if (!bytes)
        return Refuse(OpenFailureText(path), "the file cannot be read");
    return ReadBmp(bytes->data(), bytes->size());
}

BmpLoad ReadBmp(const std::uint8_t *bytes, std::size_t size)
{
    const DibLayout layout = InspectDib(bytes, size);
    if (layout.check == DibCheck::UnknownFormat)
        return Refuse("Unknown DIB file format.", layout.reason);
    // A picture too large to afford is refused before anything is decoded.
    if (layout.check == DibCheck::Damaged || layout.check == DibCheck::TooLarge)
        return Refuse(ConversionError, layout.reason);
    // Declared outside the branch because bytes may point into it until decoding is done.
    std::vector<std::uint8_t> framed;
    if (!layout.hasFileHeader) {
        try {
            framed = WithFileHeader(bytes, size);
        } catch (const std::bad_alloc &) {
            return Refuse(OutOfMemory, "not enough memory to read it");
        }
        bytes = framed.data();
        size = framed.size();
    }

    // The picture is moved into the result only once decoded, so a failure part way never hands
    // out a half-filled image.
    BmpLoad loaded;
    BmpImage image;
    switch (DecodeBmp(bytes, size, image)) {
    case BmpDecodeResult::Decoded:
        loaded.image = std::move(image);
        return loaded;
    case BmpDecodeResult::OutOfMemory:
        return Refuse(OutOfMemory, "not enough memory to read it");
    case BmpDecodeResult::ConversionError:
        break;
    }
    return Refuse(ConversionError, "the picture cannot be decoded; save it again as BMP3");
}
