// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/composition.h"
#include "tools/asset_generator/music_grid.h"

namespace assetgen {

// The accompaniment of one bar over one chord (a scale degree), appended to
// the composition: chords and broken chords as the plan's backing asks, and
// the bass line.
void AddBackingBar(const SongPlan& plan, const MusicGrid& grid, int bar, int chord, int nextChord,
                   Composition& out);

// A bass note and a long chord on the tonic, for the last bars of a piece.
void AddClosingChord(const MusicGrid& grid, int bar, int bars, Composition& out);

// The drums of one bar in the plan's groove; light plays only the quiet
// timekeeping, fill ends a section with a tom run.
void AddDrumBar(const SongPlan& plan, const MusicGrid& grid, int bar, bool light, bool fill, Composition& out);

}  // namespace assetgen
