// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Sound tests listen through OpenAL Soft's "wave" output, which writes the
// mix to a file in real time instead of a sound card. OpenAL Soft reads its
// configuration once per process, so the choice below holds for the whole
// test program.

// Points OpenAL Soft at a configuration whose wave output writes a mono,
// 22050 Hz, 32-bit float mix to the returned path. Every device opened
// afterwards starts that file anew; the file is complete once the device has
// been closed.
const std::string &UseWaveOutputFile();

// As UseWaveOutputFile, with the device at `rate` Hz and `resampler` (a name
// of OpenAL Soft's configuration, such as "point") the resampler of every
// source that chooses none.
const std::string &UseWaveOutputFileAt(std::uint32_t rate, const char *resampler);

// Points OpenAL Soft at the wave output with no file named: no device opens.
void UseWaveOutputWithoutFile();

// A WAV file image of PCM samples.
std::vector<std::uint8_t> PcmWav(unsigned channels, std::uint32_t rate, unsigned bits,
                                 const std::vector<std::uint8_t> &samples);
// `ms` milliseconds of a square wave at `level` (0-1 of full scale), in the
// given PCM layout.
std::vector<std::uint8_t> Tone(unsigned channels, std::uint32_t rate, unsigned bits, int ms, double level);

// How loud a stretch of the mix is.
enum class Level { Silent, Soft, Loud };
// A run of the mix at one level.
struct Stretch {
    Level level;
    int ms;
};
// The mix at `path` cut into 10-ms windows classed by their peak (Silent
// below 0.05, Soft below 0.5, Loud above), runs of equal class joined, the
// silence before the first and after the last sound dropped, and runs of a
// single window (the edges between two levels) joined to the run before.
std::vector<Stretch> ListenTo(const std::string &path);
// The stretches as text, e.g. "loud 200 ms, silent 50 ms", for failure messages.
std::string Describe(const std::vector<Stretch> &stretches);
// The largest absolute sample of the mix.
float PeakOf(const std::string &path);
// The samples of the mix, full scale at 1.
std::vector<float> MixSamples(const std::string &path);
