// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/pcm.h"

#include <cstdint>

namespace assetgen {

// The pitched instruments of the little synthesiser. Each note is rendered on
// its own and added into the mix, so any number may overlap.
enum class Timbre {
    Pluck,      // plucked string, additive partials that fade high ones first
    Bell,       // two-operator FM, bright attack and a long ring
    Flute,      // near-sine with breath and late vibrato
    Chip,       // filtered square with vibrato, an old-console lead
    Brass,      // sawtooth through a filter that opens at the attack
    Marimba,    // struck bar: fundamental and a fourth partial, fast decay
    Organ,      // drawbar-style sine sum
    Pad,        // two detuned saws, slow swell, dark filter
    RoundBass,  // triangle and sine sub
    SynthBass,  // saw bass with a plucky filter
};

struct Note {
    double start;     // seconds from the start of the mix
    double length;    // seconds the key is held
    double pitch;     // MIDI note number (fractional allowed)
    float velocity;   // 0..1
};

// Adds the note into mix (samples past the end of mix are dropped).
void RenderNote(Timbre timbre, const Note& note, Samples& mix);

}  // namespace assetgen
