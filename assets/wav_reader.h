// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The WAV reader: a RIFF "WAVE" file to its PCM sample format and sample
// bytes, without any sound device. Plain functions over bytes.

// The most bytes of a WAV file that are read: over twelve minutes of 16-bit
// stereo at 44,100 Hz.
constexpr std::uint64_t MaxWavFileBytes = std::uint64_t{128} << 20;

// The sample layout of a PCM sound, as its "fmt " chunk gives it.
struct WavFormat {
    std::uint16_t channels = 1;        // 1 (mono) or 2 (stereo)
    std::uint16_t bitsPerSample = 8;   // 8 (unsigned) or 16 (signed little-endian)
    std::uint32_t sampleRate = 22050;  // frames per second
};

// One sound as read: its format and the bytes of its "data" chunk.
struct WavSound {
    WavFormat format;
    std::vector<std::uint8_t> data;
};

// Reads a RIFF "WAVE" image: the first RIFF chunk of form type "WAVE" (other
// top-level chunks are skipped), its "fmt " chunk wherever it lies in the form,
// then the first "data" chunk after it. The form's chunks are walked to the
// end of the file whatever the RIFF size says, so a file whose writer left
// it 0 or 36 still loads. Only PCM (format tag 1) with 8 or 16
// bits, one or two channels and a non-zero rate is taken. Every size field is
// checked against the bytes there before anything is copied; odd chunks are
// followed by their pad byte.
// Returns the byte count of the "data" chunk and fills `sound`; on any
// failure (and for an empty "data" chunk) returns 0 and leaves `sound.data`
// empty. Any block `sound.data` held before is released first. On failure,
// `why` (when given) is set to the reason with what to do, for the player's
// line on standard error.
std::uint32_t ParseWav(const std::uint8_t *bytes, std::size_t size, WavSound &sound, const char **why = nullptr);

// ParseWav over the data file `path`, looked up as LocateDataFile does; 0
// when it is missing or cannot be read. A file of more than MaxWavFileBytes
// is refused, and no more of it is read. A file that is there but refused
// gets its line on standard error (see refused_file.h).
std::uint32_t ReadWavFile(const char *path, WavSound &sound);
