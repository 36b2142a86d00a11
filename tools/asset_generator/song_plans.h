// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/voices.h"

#include <array>
#include <cstdint>

namespace assetgen {

using ScaleSteps = std::array<int, 7>;  // semitones above the tonic, per degree
using ChordRow = std::array<int, 8>;    // one chord (scale degree 0..6) per bar

enum class Groove { Gentle, Rock, Drive, HalfTime, Waltz, Shuffle, March };
enum class BassLine { Roots, RootFifth, Walking, Octaves, Pulse };
enum class Backing { Pad, Arpeggio, PadAndArpeggio, Stabs };

// Everything that makes one piece of music what it is. The composer turns
// a plan into notes; the seed picks the melody.
struct SongPlan {
    const char* file;       // name under sounds/
    double tempo;           // beats per minute
    int beatsPerBar;        // 3 or 4
    int tonic;              // MIDI note of the key's root around middle C
    ScaleSteps scale;
    ChordRow verse;         // the chords of section A
    ChordRow bridge;        // the chords of section B
    Timbre lead;
    Timbre chords;          // sustained or stabbed chords
    Timbre arpeggio;        // broken chords, when the backing has them
    Timbre bass;
    Backing backing;
    BassLine bassLine;
    Groove groove;
    float swing;            // delay of off-beat eighths, as a part of an eighth
    float peak;             // loudest sample, as a part of full scale
    std::uint32_t seed;
    const char* form;       // sections in order: I intro, A verse, B bridge, O outro
};

// The intro piece followed by the seven songs Track0..Track6.
constexpr int kSongCount = 8;
const std::array<SongPlan, kSongCount>& SongPlans();

}  // namespace assetgen
