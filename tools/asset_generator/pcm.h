// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/file_output.h"

#include <vector>

namespace assetgen {

// Every sound the game plays is 8-bit unsigned mono PCM at this rate.
constexpr int kSampleRate = 22050;

// Float samples, full scale at -1..1, at kSampleRate.
using Samples = std::vector<float>;

int SecondsToSamples(double seconds);

// Scales the whole sound so its largest magnitude is peak (a silent sound is
// left alone). Keeping the peak below 1 leaves headroom: no sample clips.
void NormalisePeak(Samples& samples, float peak);

// Raised-cosine fades, so a sound starts and ends at rest without a click.
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);

// -1..1 to unsigned 8-bit around 128, rounded and clamped to 0..255.
std::vector<std::uint8_t> ToUnsigned8(const Samples& samples);

// RIFF WAVE: a 16-byte "fmt " chunk (PCM, mono, kSampleRate, 8 bits) and a
// "data" chunk, padded to an even length as RIFF asks.
Bytes EncodeWav8(const std::vector<std::uint8_t>& samples);

}  // namespace assetgen
