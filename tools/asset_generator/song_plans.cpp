// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/song_plans.h"

namespace assetgen {
namespace {

// Holds the music as plain data: scales as semitone steps, and a table with one plan per piece
// that picks a scale, chords, instruments and rhythm. Chord rows store scale degrees rather than
// notes, so the same numbers give different chords in another scale or key. Degrees count from 0:
// degree 4 of kMajor is 7 semitones up, a perfect fifth. Nothing is computed here; SongPlans just
// hands out the table.
constexpr ScaleSteps kMajor = {0, 2, 4, 5, 7, 9, 11};
// Natural minor: the third, sixth and seventh lie a semitone lower than in major. With the intro's
// tonic of 62, degree 5 is 62 + 8 = 70.
constexpr ScaleSteps kMinor = {0, 2, 3, 5, 7, 8, 10};
// Minor with the sixth raised from 8 to 9.
constexpr ScaleSteps kDorian = {0, 2, 3, 5, 7, 9, 10};
// Major with the seventh lowered from 11 to 10.
constexpr ScaleSteps kMixolydian = {0, 2, 4, 5, 7, 9, 10};
// Minor with the seventh raised to 11, a semitone below the next tonic.
constexpr ScaleSteps kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

// Each piece has its own key, tempo, instruments and groove, so stepping
// through the songs always changes the mood. The intro plays under the
// spoken story, so it is calm and quieter than the rest.
const std::array<SongPlan, kSongCount> kPlans = {{
    {"Intro.wav", 80.0, 4, 62, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 0, 5, 6, 3, 0, 4, 4},
     Timbre::Flute, Timbre::Pad, Timbre::Pluck, Timbre::RoundBass, Backing::PadAndArpeggio, BassLine::Roots,
     Groove::Gentle, 0.0f, 0.5f, 11u, "IABAO"},
    {"Track0.wav", 120.0, 4, 60, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, {5, 3, 0, 4, 5, 3, 1, 4},
     Timbre::Chip, Timbre::Pad, Timbre::Pluck, Timbre::SynthBass, Backing::PadAndArpeggio, BassLine::Octaves,
     Groove::Rock, 0.0f, 0.85f, 23u, "IAABAO"},
    {"Track1.wav", 132.0, 4, 57, kMinor, {0, 5, 6, 4, 0, 5, 6, 6}, {3, 4, 0, 5, 3, 4, 6, 6},
     Timbre::Brass, Timbre::Organ, Timbre::Pluck, Timbre::SynthBass, Backing::Stabs, BassLine::Pulse,
     Groove::Drive, 0.0f, 0.85f, 37u, "IAABAO"},
    {"Track2.wav", 150.0, 3, 67, kMajor, {0, 3, 4, 0, 5, 1, 4, 0}, {3, 0, 3, 4, 5, 3, 1, 4},
     Timbre::Pluck, Timbre::Pad, Timbre::Marimba, Timbre::RoundBass, Backing::PadAndArpeggio, BassLine::Roots,
     Groove::Waltz, 0.0f, 0.85f, 41u, "IAABBAO"},
    {"Track3.wav", 100.0, 4, 64, kDorian, {0, 3, 0, 3, 6, 3, 0, 4}, {2, 3, 6, 0, 2, 3, 4, 4},
     Timbre::Organ, Timbre::Pad, Timbre::Bell, Timbre::RoundBass, Backing::Pad, BassLine::Walking,
     Groove::Shuffle, 0.3f, 0.85f, 53u, "IAABAO"},
    {"Track4.wav", 112.0, 4, 65, kMajor, {0, 3, 4, 0, 5, 3, 1, 4}, {3, 4, 2, 5, 3, 4, 1, 4},
     Timbre::Bell, Timbre::Pad, Timbre::Marimba, Timbre::SynthBass, Backing::PadAndArpeggio, BassLine::RootFifth,
     Groove::March, 0.0f, 0.85f, 67u, "IAABAO"},
    {"Track5.wav", 140.0, 4, 58, kMixolydian, {0, 6, 3, 0, 0, 6, 3, 4}, {3, 3, 0, 0, 3, 3, 6, 4},
     Timbre::Chip, Timbre::Pluck, Timbre::Chip, Timbre::SynthBass, Backing::Stabs, BassLine::Octaves,
     Groove::Rock, 0.0f, 0.85f, 71u, "IAABAAO"},
    {"Track6.wav", 92.0, 4, 61, kHarmonicMinor, {0, 5, 3, 4, 0, 5, 1, 4}, {5, 3, 0, 4, 5, 3, 4, 4},
     Timbre::Flute, Timbre::Pad, Timbre::Bell, Timbre::SynthBass, Backing::PadAndArpeggio, BassLine::Roots,
     Groove::HalfTime, 0.0f, 0.85f, 83u, "IAABAO"},
}};

}  // namespace

// Returns a reference to the one constant table, valid for the whole run. The rows are filled by
// position, so a change to the field order of SongPlan must be repeated in each row. kSongCount
// must match the number of rows: too large a count would add zeroed plans whose file name is null.
const std::array<SongPlan, kSongCount>& SongPlans()
{
    return kPlans;
}

}  // namespace assetgen
