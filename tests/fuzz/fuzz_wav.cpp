// SPDX-License-Identifier: GPL-2.0-or-later
// The WAV reader over any bytes: it yields a playable PCM layout with the
// bytes of one chunk of the file, or nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "assets/wav_reader.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WavSound sound;
    sound.data = {1, 2, 3};  // a block from an earlier read: always released

    const std::uint32_t bytes = ParseWav(data, size, sound);
    FUZZ_REQUIRE(sound.data.size() == bytes);
    if (bytes == 0)
        return 0;
    const WavFormat &format = sound.format;
    FUZZ_REQUIRE(format.channels == 1 || format.channels == 2);
    FUZZ_REQUIRE(format.bitsPerSample == 8 || format.bitsPerSample == 16);
    FUZZ_REQUIRE(format.sampleRate != 0);
    // RIFF header, form type, fmt chunk of 16 bytes and the data chunk's header.
    FUZZ_REQUIRE(bytes <= size - 44);
    const std::boyer_moore_horspool_searcher chunk(sound.data.begin(), sound.data.end());
    FUZZ_REQUIRE(std::search(data, data + size, chunk) != data + size);
    return 0;
}
