// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/song_plans.h"

namespace assetgen {

// Time and pitch bookkeeping shared by the parts of the composer.
class MusicGrid {
public:
    explicit MusicGrid(const SongPlan& plan) : plan_(plan) {}

    double BeatSeconds() const { return 60.0 / plan_.tempo; }
    double BarSeconds() const { return BeatSeconds() * plan_.beatsPerBar; }
    int EighthsPerBar() const { return plan_.beatsPerBar * 2; }
    int SixteenthsPerBar() const { return plan_.beatsPerBar * 4; }

    // Start of an eighth-note slot of a bar; off-beat eighths are swung.
    double EighthTime(int bar, int eighth) const;
    // Start of a sixteenth-note slot; the swung eighths move with their slot.
    double SixteenthTime(int bar, int sixteenth) const;

    // MIDI pitch of a scale index: 0 is the tonic, 7 the octave above,
    // negative below.
    int Pitch(int scaleIndex) const;
    // Whether a scale index belongs to the triad on the given degree.
    static bool InChord(int scaleIndex, int chordDegree);

private:
    const SongPlan& plan_;
};

}  // namespace assetgen
