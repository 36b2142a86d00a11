// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/drums.h"
#include "tools/asset_generator/song_plans.h"
#include "tools/asset_generator/voices.h"

#include <vector>

namespace assetgen {

struct DrumHit {
    Drum drum;
    double start;  // seconds
    float velocity;
};

// A piece written out as notes, one list per part of the band.
struct Composition {
    std::vector<Note> lead;
    std::vector<Note> chords;
    std::vector<Note> arpeggio;
    std::vector<Note> bass;
    std::vector<DrumHit> drums;
    double length = 0.0;  // seconds to the end of the last bar
};

// Writes the whole piece of a plan: its form's sections in order, with the
// melody of each section composed once and repeated where the section comes
// back.
Composition Compose(const SongPlan& plan);

}  // namespace assetgen
