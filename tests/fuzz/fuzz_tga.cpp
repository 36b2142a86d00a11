// SPDX-License-Identifier: GPL-2.0-or-later
// The TGA reader over any bytes: it loads or refuses, and what it loads is
// the file's own pixels with red and blue swapped.
#include <cstddef>
#include <cstdint>

#include "assets/tga_reader.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A record from an earlier load, as the game reloads into the same record.
    Texture texture;
    texture.pixels = {1, 2, 3};
    texture.bitsPerPixel = 24;
    texture.width = texture.height = 1;
    texture.glName = 7;

    const bool loaded = ReadTga(texture, data, size);
    FUZZ_REQUIRE(texture.glName == 7);
    if (!loaded) {
        FUZZ_REQUIRE(texture.pixels.empty() || texture.pixels.size() == 3);
        return 0;
    }
    FUZZ_REQUIRE(texture.bitsPerPixel == 24 || texture.bitsPerPixel == 32);
    FUZZ_REQUIRE(texture.width > 0 && texture.height > 0);
    const std::size_t bytesPerPixel = texture.bitsPerPixel / 8;
    const std::uint64_t declared = std::uint64_t{texture.width} * texture.height * bytesPerPixel;
    FUZZ_REQUIRE(declared <= size - 18);
    const auto pixelBytes = static_cast<std::size_t>(declared);
    FUZZ_REQUIRE(texture.pixels.size() == pixelBytes);
    const std::uint8_t *stored = data + 18;
    for (std::size_t at = 0; at < pixelBytes; at += bytesPerPixel) {
        FUZZ_REQUIRE(texture.pixels[at] == stored[at + 2]);
        FUZZ_REQUIRE(texture.pixels[at + 1] == stored[at + 1]);
        FUZZ_REQUIRE(texture.pixels[at + 2] == stored[at]);
    }
    return 0;
}
