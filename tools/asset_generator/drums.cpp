// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/drums.h"

#include "tools/asset_generator/filters.h"
#include "tools/asset_generator/noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct DrumShape {
    float length;      // seconds
    float toneStart;   // Hz at the hit
    float toneEnd;     // Hz it falls to
    float toneDrop;    // seconds for the pitch fall
    float toneDecay;   // seconds for the body to fade
    float toneLevel;
    float noiseDecay;  // seconds for the noise to fade
    float noiseLevel;
    float noiseCutoff; // band centre for the noise, Hz
    bool highPass;     // hats: keep only the top of the noise
};

DrumShape ShapeOf(Drum drum)
{
    switch (drum) {
    case Drum::Kick: return {0.45f, 150.0f, 48.0f, 0.04f, 0.16f, 1.0f, 0.01f, 0.25f, 2500.0f, false};
    case Drum::Snare: return {0.3f, 220.0f, 180.0f, 0.02f, 0.06f, 0.45f, 0.09f, 0.55f, 3500.0f, false};
    case Drum::ClosedHat: return {0.08f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.025f, 0.3f, 7000.0f, true};
    case Drum::OpenHat: return {0.35f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.12f, 0.25f, 6500.0f, true};
    case Drum::Tom: return {0.4f, 180.0f, 110.0f, 0.1f, 0.18f, 0.8f, 0.02f, 0.15f, 1500.0f, false};
    case Drum::Rim: return {0.08f, 900.0f, 800.0f, 0.01f, 0.015f, 0.4f, 0.01f, 0.3f, 4000.0f, false};
    case Drum::Shaker: return {0.1f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.04f, 0.18f, 5500.0f, true};
    }
    return {};
}

}  // namespace

void RenderDrum(Drum drum, double start, float velocity, std::uint32_t seed, Samples& mix)
{
    const DrumShape shape = ShapeOf(drum);
    const int first = SecondsToSamples(start);
    const int count = SecondsToSamples(shape.length);
    Rng noise(seed);
    StateVariableFilter filter;
    filter.Set(shape.noiseCutoff, 0.3f);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        if (index >= static_cast<int>(mix.size()))
            break;
        const float t = static_cast<float>(i) / kSampleRate;
        // A few samples of fade at both ends keep even the sharpest hit click-free.
        const float edges = std::min({1.0f, static_cast<float>(i) / 8.0f, static_cast<float>(count - i) / 64.0f});
        const float frequency = shape.toneEnd + (shape.toneStart - shape.toneEnd) * std::exp(-t / shape.toneDrop);
        phase += frequency / kSampleRate;
        const float tone = shape.toneLevel * std::exp(-t / shape.toneDecay) * static_cast<float>(std::sin(kTwoPi * phase));
        const StateVariableFilter::Outputs band = filter.Process(noise.Range(-1.0f, 1.0f));
        const float hiss = shape.highPass ? band.high : band.band;
        const float rattle = shape.noiseLevel * std::exp(-t / shape.noiseDecay) * hiss;
        if (index >= 0)
            mix[index] += velocity * edges * (tone + rattle);
    }
}

}  // namespace assetgen
