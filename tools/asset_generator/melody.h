// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/song_plans.h"

#include <array>
#include <cstdint>
#include <vector>

namespace assetgen {

// One melody note within a bar: position and length in eighth notes, pitch
// as a scale index (0 = tonic, see MusicGrid::Pitch).
struct MelodyNote {
    int eighth;
    int length;
    int scaleIndex;
};
using BarMelody = std::vector<MelodyNote>;
using SectionMelody = std::array<BarMelody, 8>;

// Lowest and highest scale index a melody uses.
constexpr int kMelodyLow = 0;
constexpr int kMelodyHigh = 11;

// An eight-bar tune over the chords: two four-bar phrases, question and
// answer. Bar 3 echoes bar 1 on its own chord, the second phrase starts like
// the first, strong beats sit on chord tones, weak beats move by step, bar 4
// pauses on a chord tone and bar 8 comes to rest on the root of its chord.
SectionMelody ComposeMelody(const ChordRow& chords, int beatsPerBar, std::uint32_t seed);

}  // namespace assetgen
