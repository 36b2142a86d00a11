// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/envelope.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr float kShortest = 0.003f;  // seconds: a ramp shorter than this clicks

float HeldLevel(const Adsr& e, float t)
{
    const float attack = std::max(e.attack, kShortest);
    if (t < attack)
        return t / attack;
    const float decay = std::max(e.decay, kShortest);
    // Exponential fall towards the sustain level: about 98 % done after decay.
    return e.sustain + (1.0f - e.sustain) * std::exp(-4.0f * (t - attack) / decay);
}

}  // namespace

float EnvelopeLevel(const Adsr& envelope, float t, float held)
{
    if (t < 0.0f)
        return 0.0f;
    if (t < held)
        return HeldLevel(envelope, t);
    const float release = std::max(envelope.release, kShortest);
    const float after = (t - held) / release;
    if (after >= 1.0f)
        return 0.0f;
    const float remaining = 1.0f - after;
    return HeldLevel(envelope, held) * remaining * remaining;
}

float EnvelopeLength(const Adsr& envelope, float held)
{
    return held + std::max(envelope.release, kShortest);
}

}  // namespace assetgen
