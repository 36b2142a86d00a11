// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/reverb.h"

#include <vector>

namespace assetgen {
namespace {

// Builds the reverberation from delay lines: each input sample feeds the combs in parallel, and
// their average passes through the all-passes in turn. Both filters keep a ring buffer whose
// current slot holds the value stored one full delay ago; Process reads it, overwrites it and
// steps on. Process must therefore run exactly once per sample, and a delay must be above 0. A
// comb feeds back a smoothed copy of its output, so its repeats grow duller as well as quieter
// when the feedback is below 1.
class Comb {
public:
    Comb(int delay, float feedback, float damping)
        : buffer_(static_cast<std::size_t>(delay), 0.0f), feedback_(feedback), damping_(damping)
    {
    }
    float Process(float input)
    {
        const float output = buffer_[position_];
        filtered_ = output * (1.0f - damping_) + filtered_ * damping_;
        buffer_[position_] = input + filtered_ * feedback_;
        position_ = (position_ + 1) % buffer_.size();
        return output;
    }

private:
    std::vector<float> buffer_;
    std::size_t position_ = 0;
    float feedback_;
    float damping_;
    float filtered_ = 0.0f;
};

// Thickens the echoes. A single input of 1 comes out as -1 at once, as 1 after one delay and as
// 0.5 after two, halving from then on.
class AllPass {
public:
    explicit AllPass(int delay) : buffer_(static_cast<std::size_t>(delay), 0.0f) {}
    float Process(float input)
    {
        const float delayed = buffer_[position_];
        const float output = delayed - input;
        buffer_[position_] = input + delayed * 0.5f;
        position_ = (position_ + 1) % buffer_.size();
        return output;
    }

private:
    std::vector<float> buffer_;
    std::size_t position_ = 0;
};

// Mutually prime delays, in samples at 22,050 Hz.
constexpr int kCombDelays[] = {557, 593, 641, 677, 709, 743};
constexpr int kAllPassDelays[] = {277, 219};

}  // namespace

Samples Reverberate(const Samples& input, float roomSize, float damping)
{
    std::vector<Comb> combs;
    for (int delay : kCombDelays)
        combs.emplace_back(delay, roomSize, damping);
    std::vector<AllPass> allPasses;
    for (int delay : kAllPassDelays)
        allPasses.emplace_back(delay);
    Samples output(input.size(), 0.0f);
    // Averaging keeps the level independent of the number of combs. The shortest comb stays silent
    // for its first 557 samples, so the reverberation starts about 25 ms after the input.
    const float share = 1.0f / static_cast<float>(combs.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0.0f;
        for (Comb& comb : combs)
            sum += comb.Process(input[i]);
        float wet = sum * share;
        for (AllPass& pass : allPasses)
            wet = pass.Process(wet);
        output[i] = wet;
    }
    return output;
}

}  // namespace assetgen
