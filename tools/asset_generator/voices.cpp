// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/voices.h"

#include "tools/asset_generator/envelope.h"
#include "tools/asset_generator/filters.h"
#include "tools/asset_generator/noise.h"
#include "tools/asset_generator/oscillators.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Renders single notes as synthesised instrument sounds and adds them to a shared sample buffer.
// The timbre picks both an envelope with its gain and a recipe for the raw tone; the two are
// multiplied for each sample. Some recipes compute the tone directly from the time, others keep
// running oscillator and filter state, so a note's samples must be produced in order by one
// renderer.
constexpr double kTwoPi = 6.283185307179586;

struct Voice {
    Adsr envelope;
    float gain;
};

// Pluck, Bell and Marimba have a sustain level of zero: they ring out even while the note is held,
// so their decay time sets how long they sound. The other voices settle at a level until release.
Voice VoiceOf(Timbre timbre)
{
    switch (timbre) {
    case Timbre::Pluck: return {{0.004f, 0.9f, 0.0f, 0.12f}, 0.55f};
    case Timbre::Bell: return {{0.004f, 1.6f, 0.0f, 0.3f}, 0.5f};
    case Timbre::Flute: return {{0.06f, 0.3f, 0.8f, 0.12f}, 0.5f};
    case Timbre::Chip: return {{0.01f, 0.25f, 0.6f, 0.08f}, 0.32f};
    case Timbre::Brass: return {{0.04f, 0.3f, 0.7f, 0.1f}, 0.4f};
    case Timbre::Marimba: return {{0.003f, 0.5f, 0.0f, 0.08f}, 0.6f};
    case Timbre::Organ: return {{0.02f, 0.1f, 0.9f, 0.1f}, 0.3f};
    case Timbre::Pad: return {{0.5f, 1.0f, 0.8f, 0.8f}, 0.28f};
    case Timbre::RoundBass: return {{0.008f, 0.4f, 0.6f, 0.08f}, 0.6f};
    case Timbre::SynthBass: return {{0.005f, 0.3f, 0.45f, 0.07f}, 0.5f};
    }
    return {{0.01f, 0.1f, 0.5f, 0.1f}, 0.5f};
}

// Vibrato in semitones, faded in after the note has settled.
double Vibrato(float t, float depth)
{
    // Nothing happens for the first 0.25 s, then the depth grows to full at 0.65 s; at 0.45 s it
    // is half. Short notes therefore stay steady.
    const float onset = std::clamp((t - 0.25f) / 0.4f, 0.0f, 1.0f);
    return depth * onset * std::sin(kTwoPi * 5.3 * t);
}

// Sum of harmonics whose levels fall as 1/k^tilt and which die away faster
// the higher they are: the core of the plucked and struck sounds.
float Partials(double frequency, float t, const float* levels, const float* decays, int count)
{
    // Entry k of both tables belongs to harmonic k + 1, and the tables must hold at least count
    // entries.
    float sum = 0.0f;
    for (int k = 0; k < count; ++k) {
        const double f = frequency * (k + 1);
        // Harmonics near or above half the sample rate would fold back as false tones. Frequencies
        // rise with k, so the first one over the limit ends the sum.
        if (f > 0.45 * kSampleRate)
            break;
        sum += levels[k] * std::exp(-decays[k] * t) * static_cast<float>(std::sin(kTwoPi * f * t));
    }
    return sum;
}

class NoteRenderer {
public:
    // The noise seed comes from pitch and start time, so a note sounds the same on each run while
    // others get different breath: pitch 60 at 2 s gives 7860 + 1954 = 9814.
    NoteRenderer(Timbre timbre, const Note& note)
        : timbre_(timbre), note_(note), frequency_(MidiToFrequency(note.pitch)),
          noise_(static_cast<std::uint32_t>(note.pitch * 131.0 + note.start * 977.0))
    {
        filter_.Set(800.0f, 0.2f);
    }

    float Sample(float t)
    {
        switch (timbre_) {
        case Timbre::Pluck: {
            // Upper partials fall off steeply: a soft nylon pluck, not a buzzing saw.
            static constexpr float levels[] = {1.0f, 0.4f, 0.2f, 0.1f, 0.06f, 0.035f, 0.02f, 0.012f};
            static constexpr float decays[] = {2.5f, 3.5f, 5.0f, 7.0f, 9.0f, 12.0f, 15.0f, 19.0f};
            return Partials(frequency_, t, levels, decays, 8);
        }
        case Timbre::Bell: {
            // Less modulation on high notes keeps the sidebands below the Nyquist limit.
            const float brightness = static_cast<float>(std::min(1.0, 500.0 / frequency_));
            // The index starts at 2.5 and sinks towards 0.3, so the strike is bright and the tail
            // nearly pure. At 1000 Hz brightness is 0.5, which halves both.
            const float index = brightness * (2.2f * std::exp(-3.0f * t) + 0.3f);
            // With the modulator at twice the carrier, the sidebands fall on odd multiples of the
            // note's frequency.
            const double modulator = std::sin(kTwoPi * frequency_ * 2.0 * t);
            return static_cast<float>(std::sin(kTwoPi * frequency_ * t + index * modulator));
        }
        case Timbre::Flute: {
            // The pitch moves here, so the tone comes from oscillators fed the current frequency;
            // multiplying a changing frequency by t would make the pitch swings grow with time.
            const double f = frequency_ * std::pow(2.0, Vibrato(t, 0.25f) / 12.0);
            const float breath = 0.06f * (noise_.Unit() - 0.5f) * std::exp(-6.0f * t);
            return 0.85f * a_.Next(f, Wave::Sine) + 0.12f * b_.Next(2.0 * f, Wave::Sine) + breath;
        }
        case Timbre::Chip: {
            const double f = frequency_ * std::pow(2.0, Vibrato(t, 0.3f) / 12.0);
            filter_.Set(static_cast<float>(std::min(6.0 * f, 5000.0)), 0.1f);
            return filter_.Process(a_.Next(f, Wave::Square)).low;
        }
        case Timbre::Brass: {
            const double f = frequency_ * std::pow(2.0, Vibrato(t, 0.15f) / 12.0);
            const float opening = 1.0f - std::exp(-t / 0.08f);
            // The cutoff opens from 1.5 times the pitch towards 5.5 times at velocity 1, but only
            // 3.5 times at velocity 0.5, so harder notes are brighter as well as louder.
            filter_.Set(static_cast<float>(frequency_ * (1.5 + 4.0 * opening * note_.velocity)), 0.25f);
            return filter_.Process(a_.Next(f, Wave::Saw)).low;
        }
        case Timbre::Marimba: {
            // Only the fundamental and the fourth harmonic sound; the latter dies much faster and
            // forms the knock of the mallet.
            static constexpr float levels[] = {1.0f, 0.0f, 0.0f, 0.35f};
            static constexpr float decays[] = {5.0f, 1.0f, 1.0f, 18.0f};
            return Partials(frequency_, t, levels, decays, 4);
        }
        case Timbre::Organ:
            return 0.6f * a_.Next(frequency_, Wave::Sine) + 0.3f * b_.Next(2.0 * frequency_, Wave::Sine) +
                   0.15f * c_.Next(3.0 * frequency_, Wave::Sine) + 0.08f * d_.Next(4.0 * frequency_, Wave::Sine);
        case Timbre::Pad: {
            filter_.Set(static_cast<float>(std::min(3.0 * frequency_, 2200.0)), 0.1f);
            // The slight detuning makes the saws beat slowly: at 220 Hz they run at 220.88 and
            // 219.12, about 1.8 beats a second.
            const float saws = 0.5f * (a_.Next(frequency_ * 1.004, Wave::Saw) + b_.Next(frequency_ * 0.996, Wave::Saw));
            return filter_.Process(saws).low;
        }
        case Timbre::RoundBass:
            return 0.7f * a_.Next(frequency_, Wave::Triangle) + 0.5f * b_.Next(frequency_, Wave::Sine);
        case Timbre::SynthBass: {
            const float opening = std::exp(-t / 0.12f);
            // The cutoff drops from 12 times the pitch towards twice the pitch, which gives each
            // note its snap.
            filter_.Set(static_cast<float>(frequency_ * (2.0 + 10.0 * opening)), 0.4f);
            return filter_.Process(a_.Next(frequency_, Wave::Saw)).low;
        }
        }
        return 0.0f;
    }

private:
    Timbre timbre_;
    Note note_;
    double frequency_;
    Rng noise_;
    Oscillator a_;
    Oscillator b_{0.25};
    Oscillator c_{0.5};
    Oscillator d_{0.75};
    StateVariableFilter filter_;
};

}  // namespace

// Adds to what the buffer already holds, so notes can overlap. The buffer is never enlarged: a
// tail beyond its end is cut off.
void RenderNote(Timbre timbre, const Note& note, Samples& mix)
{
    const Voice voice = VoiceOf(timbre);
    const float held = static_cast<float>(note.length);
    const int first = SecondsToSamples(note.start);
    // The envelope length goes past the held time, so the release is rendered too.
    const int count = SecondsToSamples(EnvelopeLength(voice.envelope, held));
    NoteRenderer renderer(timbre, note);
    const float gain = voice.gain * note.velocity;
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        // For a note starting before the buffer, i keeps counting, so the envelope enters at its
        // proper point.
        if (index < 0)
            continue;
        if (index >= static_cast<int>(mix.size()))
            break;
        const float t = static_cast<float>(i) / kSampleRate;
        mix[index] += gain * EnvelopeLevel(voice.envelope, t, held) * renderer.Sample(t);
    }
}

}  // namespace assetgen
