// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/oscillators.h"

#include "tools/asset_generator/pcm.h"

#include <cmath>

namespace assetgen {
namespace {

// Turns a running phase into sine, triangle, saw or square samples, and note numbers into hertz.
// Each call to Next computes its sample from the stored phase and then advances it, so the
// frequency may change between samples without breaking the waveform. PolyBlep rounds off the
// jumps of saw and square over one step on either side.
constexpr double kTwoPi = 6.283185307179586;

// Band-limited step residual for a discontinuity at phase 0.
double PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(double frequency, Wave wave)
{
    const double dt = frequency / kSampleRate;
    double value = 0.0;
    switch (wave) {
    case Wave::Sine:
        value = std::sin(kTwoPi * phase_);
        break;
    case Wave::Triangle:
        value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
        break;
    case Wave::Saw:
        // At phase 0 the raw saw is -1 and the residual -1; just before the wrap both are near +1.
        // Either way the difference is 0, so the two sides of the jump meet.
        value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
        break;
    case Wave::Square: {
        value = phase_ < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase_, dt);
        // The falling jump sits at phase 0.5; adding half a turn moves it to 0, where PolyBlep
        // expects it.
        value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
        break;
    }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

double MidiToFrequency(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace assetgen
