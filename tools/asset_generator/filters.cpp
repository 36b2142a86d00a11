// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/filters.h"

#include "tools/asset_generator/pcm.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Filters a signal one sample at a time, with each result depending on state kept from earlier
// samples. Set changes only coefficients, so callers can sweep the cutoff during a sound.
constexpr float kPi = 3.14159265f;

float ClampCutoff(float cutoff)
{
    return std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
}

}  // namespace

void StateVariableFilter::Set(float cutoff, float resonance)
{
    g_ = std::tan(kPi * ClampCutoff(cutoff) / kSampleRate);
    // Higher resonance means less damping: 0.5 gives 1.0, and the 0.98 limit keeps it above zero.
    k_ = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.98f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float input)
{
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
}

void OnePoleLowpass::Set(float cutoff)
{
    coefficient_ = 1.0f - std::exp(-2.0f * kPi * ClampCutoff(cutoff) / kSampleRate);
}

float OnePoleLowpass::Process(float input)
{
    // Moves a fixed fraction of the way to the input, smoothing fast changes.
    state_ += coefficient_ * (input - state_);
    return state_;
}

}  // namespace assetgen
