// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace assetgen {

// State-variable filter (trapezoidal form): stable when its cutoff moves
// every sample, which the swept voices and effects need.
class StateVariableFilter {
public:
    // cutoff in Hz (kept below the Nyquist frequency), resonance 0..~0.95.
    void Set(float cutoff, float resonance);
    struct Outputs {
        float low;
        float band;
        float high;
    };
    Outputs Process(float input);

private:
    float g_ = 0.0f;
    float k_ = 2.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

// One-pole smoothing low-pass.
class OnePoleLowpass {
public:
    void Set(float cutoff);
    float Process(float input);

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

}  // namespace assetgen
