// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/music_grid.h"

namespace assetgen {
namespace {

// Converts slots of a bar to seconds and scale indices to MIDI pitches, following the song plan.
// FloorDiv rounds down rather than towards zero, which keeps the degree in Pitch within 0..6 below
// the tonic: index -1 gives octave -1, degree 6.
int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

double MusicGrid::EighthTime(int bar, int eighth) const
{
    const double eighthSeconds = BeatSeconds() / 2.0;
    const double swing = (eighth % 2 == 1) ? plan_.swing * eighthSeconds : 0.0;
    return bar * BarSeconds() + eighth * eighthSeconds + swing;
}

double MusicGrid::SixteenthTime(int bar, int sixteenth) const
{
    const double sixteenthSeconds = BeatSeconds() / 4.0;
    // Slot 2 of each beat is the off-beat eighth; two sixteenths make an eighth, so the delay
    // equals that of EighthTime.
    const bool swungEighth = sixteenth % 4 == 2;
    const double swing = swungEighth ? plan_.swing * 2.0 * sixteenthSeconds : 0.0;
    return bar * BarSeconds() + sixteenth * sixteenthSeconds + swing;
}

int MusicGrid::Pitch(int scaleIndex) const
{
    const int octave = FloorDiv(scaleIndex, 7);
    const int degree = scaleIndex - octave * 7;
    return plan_.tonic + 12 * octave + plan_.scale[static_cast<std::size_t>(degree)];
}

bool MusicGrid::InChord(int scaleIndex, int chordDegree)
{
    const int interval = ((scaleIndex - chordDegree) % 7 + 7) % 7;
    return interval == 0 || interval == 2 || interval == 4;
}

}  // namespace assetgen
