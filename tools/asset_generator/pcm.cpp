// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/pcm.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Shapes buffers of float samples and turns them into WAV bytes. The fades and NormalisePeak
// change a buffer in place, ToUnsigned8 then quantises it, and EncodeWav8 puts a header in front.
// Fading scales samples down, so a peak set before a fade may no longer hold after it.
constexpr double kPi = 3.14159265358979323846;

float FadeGain(double position)  // 0 at rest, 1 at full level
{
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * position));
}

}  // namespace

int SecondsToSamples(double seconds)
{
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

void NormalisePeak(Samples& samples, float peak)
{
    float largest = 0.0f;
    for (float s : samples)
        largest = std::max(largest, std::fabs(s));
    if (largest <= 0.0f)
        return;
    const float gain = peak / largest;
    for (float& s : samples)
        s *= gain;
}

void FadeIn(Samples& samples, double seconds)
{
    // A fade longer than the sound is cut to its length. With a count of 0 the loop does not run,
    // so nothing is divided by zero.
    const int count = std::min(SecondsToSamples(seconds), static_cast<int>(samples.size()));
    for (int i = 0; i < count; ++i)
        samples[i] *= FadeGain(static_cast<double>(i) / count);
}

void FadeOut(Samples& samples, double seconds)
{
    const int size = static_cast<int>(samples.size());
    const int count = std::min(SecondsToSamples(seconds), size);
    // Runs backwards from the end: i = 0 is the last sample, which gets gain 0.
    for (int i = 0; i < count; ++i)
        samples[size - 1 - i] *= FadeGain(static_cast<double>(i) / count);
}

std::vector<std::uint8_t> ToUnsigned8(const Samples& samples)
{
    std::vector<std::uint8_t> out;
    out.reserve(samples.size());
    for (float s : samples) {
        // Silence maps to 128, +1 to 255 and -1 to 1, so level 0 needs an input below -1.
        const long level = std::lround(128.0 + 127.0 * static_cast<double>(s));
        out.push_back(static_cast<std::uint8_t>(std::clamp(level, 0L, 255L)));
    }
    return out;
}

Bytes EncodeWav8(const std::vector<std::uint8_t>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = dataBytes & 1u;
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header but counts the pad. Three samples give 4 + 24
    // + 12 = 40, in a file of 48 bytes.
    PutU32(out, 4 + (8 + 16) + (8 + dataBytes + pad));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate);  // bytes per second: one byte per sample
    PutU16(out, 1);            // block align
    PutU16(out, 8);            // bits per sample
    PutTag(out, "data");
    // The chunk's own size excludes the pad byte.
    PutU32(out, dataBytes);
    out.insert(out.end(), samples.begin(), samples.end());
    if (pad)
        out.push_back(128);
    return out;
}

}  // namespace assetgen
