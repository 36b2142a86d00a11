// SPDX-License-Identifier: GPL-2.0-or-later
// The game's bitmap path over any bytes, as LoadTextureSet takes it up to
// the upload: the header check in front of the decoder, the decoder, then the
// scaler to power-of-two sides. An image it yields is whole, no larger than
// the file can describe nor than a bitmap may be; a refusal gives one known
// box text and a reason for its line. Run under a memory limit, a picture
// that costs too much to load is a finding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "assets/bmp_header.h"
#include "assets/bmp_image.h"
#include "assets/bmp_scaling.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BmpLoad load = ReadBmp(data, size);
    auto &image = load.image;
    if (!image) {
        FUZZ_REQUIRE(load.boxText == "Unknown DIB file format." || load.boxText == "Image file conversion error." ||
                     load.boxText == "Out of memory.");
        FUZZ_REQUIRE(load.reason != nullptr);
        return 0;
    }
    FUZZ_REQUIRE(load.boxText.empty() && load.reason == nullptr);
    FUZZ_REQUIRE(image->width > 0 && image->height > 0);
    const std::uint64_t pixelCount = std::uint64_t(image->width) * std::uint64_t(image->height);
    FUZZ_REQUIRE(image->pixels.size() == pixelCount * 3);
    FUZZ_REQUIRE(pixelCount <= MaxBmpPixels);
    // One bit per pixel at the least, or up to 255 pixels per byte of run-length data.
    FUZZ_REQUIRE(pixelCount <= std::uint64_t{255} * size);

    const int width = NearestPowerOfTwo(image->width), height = NearestPowerOfTwo(image->height);
    const auto uploaded = AtPowersOfTwo(std::move(*image));
    FUZZ_REQUIRE(uploaded.has_value());
    FUZZ_REQUIRE(uploaded->width == width && uploaded->height == height);
    FUZZ_REQUIRE(uploaded->pixels.size() == std::size_t(width) * std::size_t(height) * 3);
    return 0;
}
