// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/effects.h"

#include "tools/asset_generator/filters.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/reverb.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Synthesises each effect as a mono buffer of fixed length, built up from decaying noise, swept
// sines and ringing filters. Layers are summed into the same buffer, so later ones must add to it
// and not overwrite it. Room sound, where used, comes after the dry layers, and the fades and peak
// level come last. Each builder seeds its own noise with a constant, so a sound does not depend on
// which others were made before it.
constexpr double kTwoPi = 6.283185307179586;

float Seconds(int sample)
{
    return static_cast<float>(sample) / kSampleRate;
}

// A falling sine: the body of thuds and booms.
void AddThump(Samples& out, float start, float fromHz, float toHz, float drop, float decay, float level)
{
    // Phase is summed sample by sample because the frequency keeps changing; computing it from t
    // times the current frequency would bend the pitch wrongly.
    double phase = 0.0;
    for (int i = SecondsToSamples(start); i < static_cast<int>(out.size()); ++i) {
        const float t = Seconds(i) - start;
        // The pitch closes about 63 % of the gap in each drop period: from 140 to 45 Hz with drop
        // 0.03, it is near 80 Hz after 0.03 s.
        const float frequency = toHz + (fromHz - toHz) * std::exp(-t / drop);
        phase += frequency / kSampleRate;
        const float attack = std::min(1.0f, t / 0.002f);
        out[static_cast<std::size_t>(i)] += level * attack * std::exp(-t / decay) * static_cast<float>(std::sin(kTwoPi * phase));
    }
}

void AddRoom(Samples& out, float amount)
{
    // The reverb is taken from the dry sound before the loop changes out, and must be at least as
    // long as out.
    const Samples wet = Reverberate(out, 0.7f, 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += amount * wet[i];
}

void Finish(Samples& out, float peak)
{
    FadeIn(out, 0.001);
    FadeOut(out, 0.05);
    // Normalising last means the peak is set on the sound as the fades left it.
    NormalisePeak(out, peak);
}

}  // namespace

Samples MakeGunshot()
{
    Samples out(static_cast<std::size_t>(SecondsToSamples(0.7)), 0.0f);
    Rng rng(0xA1u);
    StateVariableFilter body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        // The blast: noise whose brightness collapses within a tenth of a second.
        body.Set(300.0f + 7000.0f * std::exp(-t / 0.03f), 0.1f);
        const float noise = rng.Range(-1.0f, 1.0f);
        // Two decays overlap: the loud one is almost gone after a quarter second, when the quiet
        // one carries the tail.
        const float blast = body.Process(noise).low * (0.9f * std::exp(-t / 0.05f) + 0.15f * std::exp(-t / 0.25f));
        // Unfiltered noise for the first 4 ms, falling linearly to zero, gives the sharp front
        // edge.
        const float crack = t < 0.004f ? noise * (1.0f - t / 0.004f) : 0.0f;
        out[i] = 1.4f * blast + 0.8f * crack;
    }
    AddThump(out, 0.0f, 140.0f, 45.0f, 0.03f, 0.09f, 0.9f);
    AddRoom(out, 0.4f);
    Finish(out, 0.9f);
    return out;
}

Samples MakeJump()
{
    Samples out(static_cast<std::size_t>(SecondsToSamples(0.3)), 0.0f);
    Rng rng(0x1Au);
    StateVariableFilter air;
    air.Set(1800.0f, 0.3f);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        // The pitch rises from 170 Hz towards 500 Hz, reaching about 379 Hz after 0.08 s.
        const float frequency = 170.0f + 330.0f * (1.0f - std::exp(-t / 0.08f));
        phase += frequency / kSampleRate;
        const float level = std::min(1.0f, t / 0.01f) * std::exp(-t / 0.09f);
        const float tone = static_cast<float>(0.7 * std::sin(kTwoPi * phase) + 0.2 * std::sin(2.0 * kTwoPi * phase));
        const float whoosh = 0.4f * air.Process(rng.Range(-1.0f, 1.0f)).band;
        out[i] = level * (tone + whoosh);
    }
    Finish(out, 0.7f);
    return out;
}

Samples MakeLanding()
{
    Samples out(static_cast<std::size_t>(SecondsToSamples(0.4)), 0.0f);
    Rng rng(0x1Bu);
    OnePoleLowpass turf;
    turf.Set(350.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        out[i] = 0.9f * turf.Process(rng.Range(-1.0f, 1.0f)) * std::exp(-t / 0.05f);
    }
    // The thump supplies the pitched weight under the dull, quickly fading noise.
    AddThump(out, 0.0f, 95.0f, 42.0f, 0.04f, 0.1f, 1.0f);
    Finish(out, 0.85f);
    return out;
}

Samples MakeLaunch()
{
    Samples out(static_cast<std::size_t>(SecondsToSamples(1.7)), 0.0f);
    Rng rng(0x7Bu);
    // Creak: the arm's wood and rope slip and catch. A ragged train of
    // clicks, speeding up into a groan as the arm is drawn, rings three
    // wooden resonances; the pressure comes and goes in swells.
    StateVariableFilter lowWood;
    StateVariableFilter midWood;
    StateVariableFilter highWood;
    lowWood.Set(480.0f, 0.88f);
    midWood.Set(1150.0f, 0.85f);
    highWood.Set(2300.0f, 0.8f);
    constexpr float kCreakEnd = 0.7f;
    float nextClick = 0.0f;
    // The loop runs 0.2 s past the last click so the resonances can ring out; this tail overlaps
    // the release.
    for (int i = 0; i < SecondsToSamples(kCreakEnd + 0.2); ++i) {
        const float t = Seconds(i);
        float click = 0.0f;
        if (t >= nextClick && t < kCreakEnd) {
            click = rng.Range(0.6f, 1.0f);
            // The rate climbs from 35 to 115 clicks a second, so the average gap shrinks from
            // about 29 ms to 9 ms, and each gap varies by up to a quarter.
            const float rate = 35.0f + 80.0f * t / kCreakEnd;
            nextClick = t + (1.0f + rng.Range(-0.25f, 0.25f)) / rate;
        }
        // After a 0.1 s rise, the swell moves between 0.3 and 1.0 three times a second.
        const float swell = std::min(1.0f, t / 0.1f) * (0.65f + 0.35f * std::sin(6.2831853f * 3.0f * t));
        out[static_cast<std::size_t>(i)] += 5.0f * swell * (0.5f * lowWood.Process(click).band +
                                                     0.35f * midWood.Process(click).band +
                                                     0.15f * highWood.Process(click).band);
    }
    // Thunk as the arm is released, then the whoosh of the swing.
    constexpr float kRelease = 0.72f;
    AddThump(out, kRelease, 160.0f, 90.0f, 0.03f, 0.08f, 0.8f);
    StateVariableFilter swing;
    for (std::size_t i = static_cast<std::size_t>(SecondsToSamples(kRelease)); i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i)) - kRelease;
        const float span = 0.9f;
        // Half a sine wave, peaking 0.45 s after release, drives both brightness and loudness. It
        // ends at 1.62 s, inside the 1.7 s buffer.
        const float shape = t < span ? std::sin(3.14159265f * t / span) : 0.0f;
        swing.Set(350.0f + 1300.0f * shape, 0.5f);
        // This noise continues the generator used for the clicks, so changing the number of clicks
        // also changes the whoosh.
        out[i] += 0.7f * shape * shape * swing.Process(rng.Range(-1.0f, 1.0f)).band;
    }
    AddRoom(out, 0.2f);
    Finish(out, 0.85f);
    return out;
}

}  // namespace assetgen
