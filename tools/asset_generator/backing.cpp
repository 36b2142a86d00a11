// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/backing.h"

#include <algorithm>
#include <array>

namespace assetgen {
namespace {

// Chord tones are voiced in the octave below the melody; the bass sits in
// the lowest octave that still carries on small speakers.
constexpr int kChordOctave = -7;
constexpr int kLowestBass = 36;  // MIDI: C2, 65 Hz; lower notes vanish in 8-bit sound

// The scale index of the chord's root in the bass register.
int BassRoot(const MusicGrid& grid, int chord)
{
    // The scale has seven steps to an octave, so this starts three octaves down and climbs by
    // whole octaves, which keeps the note the chord's root. The result is the first one at or
    // above kLowestBass; a start that is already high enough is kept.
    int index = chord - 21;
    while (grid.Pitch(index) < kLowestBass)
        index += 7;
    return index;
}

// Scale indexes of the triad on a degree, folded into one octave of range
// starting at low.
std::array<int, 3> Triad(int chord, int low)
{
    std::array<int, 3> tones{};
    for (int i = 0; i < 3; ++i) {
        int index = chord + 2 * i;
        // Moving only by whole octaves keeps each chord tone the same note while it lands between
        // low and low + 6. Degree 4 with low = -5 starts as 4, 6, 8 and becomes -3, -1, 1.
        while (index < low)
            index += 7;
        while (index >= low + 7)
            index -= 7;
        tones[static_cast<std::size_t>(i)] = index;
    }
    // Folding can leave the root above the other tones: degree 0 with low = -5 gives 0, -5, -3,
    // sorted to -5, -3, 0. Callers can rely on rising order, but not on the first entry being the
    // root.
    std::sort(tones.begin(), tones.end());
    return tones;
}

// The three notes share start, length and velocity. Their scale indexes stay between -5 and 1 for
// any degree, so the chords keep to one register as the harmony moves.
void AddChordTones(const MusicGrid& grid, int chord, double start, double length, float velocity,
                   std::vector<Note>& out)
{
    for (int index : Triad(chord, kChordOctave + 2))
        out.push_back({start, length, static_cast<double>(grid.Pitch(index)), velocity});
}

// Plays one chord tone per eighth, up through the sorted triad and back. The pattern restarts with
// each bar, so a bar of six eighths uses just 0, 1, 2, 3, 2, 1.
void AddArpeggio(const MusicGrid& grid, int bar, int chord, Composition& out)
{
    const std::array<int, 3> triad = Triad(chord, kChordOctave + 4);
    const int order[] = {0, 1, 2, 3, 2, 1, 0, 2};  // 3 is the root an octave up
    const double eighth = grid.BeatSeconds() / 2.0;
    for (int slot = 0; slot < grid.EighthsPerBar(); ++slot) {
        const int pick = order[slot % 8];
        // Pick 3 lies past the end of the triad and must be caught before the array is read. It
        // takes the lowest sorted tone seven steps up: for -2, 0, 3 that is 5.
        const int index = pick == 3 ? triad[0] + 7 : triad[static_cast<std::size_t>(pick)];
        const float velocity = slot % 2 == 0 ? 0.42f : 0.32f;
        out.arpeggio.push_back({grid.EighthTime(bar, slot), eighth * 0.9, static_cast<double>(grid.Pitch(index)),
                                velocity});
    }
}

// Notes are placed by eighths but their lengths are counted in beats, so beat b starts at eighth 2
// * b. Only the walking line uses nextChord.
void AddBass(const SongPlan& plan, const MusicGrid& grid, int bar, int chord, int nextChord, Composition& out)
{
    const int root = BassRoot(grid, chord);
    const double beat = grid.BeatSeconds();
    const auto note = [&](int eighth, double beats, int index, float velocity) {
        out.bass.push_back({grid.EighthTime(bar, eighth), beat * beats, static_cast<double>(grid.Pitch(index)),
                            velocity});
    };
    const int beats = plan.beatsPerBar;
    switch (plan.bassLine) {
    case BassLine::Roots:
        // Four beats: root on one and three. Three beats: root, then the fifth on three.
        note(0, 1.9, root, 0.9f);
        // Eighth 4 is beat three. A three-beat bar has just one beat left there, so the note
        // shrinks to 0.9 beats instead of spilling into the next bar.
        note(4, beats == 3 ? 0.9 : 1.9, beats == 3 ? root + 4 : root, 0.75f);
        break;
    case BassLine::RootFifth:
        for (int b = 0; b < beats; ++b)
            note(2 * b, 0.85, b % 2 == 0 ? root : root + 4, b == 0 ? 0.9f : 0.75f);
        break;
    case BassLine::Walking: {
        const int next = BassRoot(grid, nextChord);
        // The approach note is one scale step from the next root: below it when the line rises,
        // above it when it falls or stays. From root -14 to next root -11, four beats play -14,
        // -12, -10, -12.
        const int approach = next > root ? next - 1 : next + 1;
        const int walk[] = {root, root + 2, root + 4, approach};
        for (int b = 0; b < beats; ++b)
            note(2 * b, 0.9, walk[std::min(b, 3)], b == 0 ? 0.9f : 0.75f);
        break;
    }
    case BassLine::Octaves:
        // A length of 0.42 beats is shorter than the half-beat slot, which leaves a small gap
        // between notes.
        for (int e = 0; e < grid.EighthsPerBar(); ++e)
            note(e, 0.42, e % 2 == 0 ? root : root + 7, e % 2 == 0 ? 0.9f : 0.7f);
        break;
    case BassLine::Pulse:
        for (int e = 0; e < grid.EighthsPerBar(); ++e)
            note(e, 0.4, root, e % 2 == 0 ? 0.9f : 0.65f);
        break;
    }
}

}  // namespace

void AddBackingBar(const SongPlan& plan, const MusicGrid& grid, int bar, int chord, int nextChord, Composition& out)
{
    const double start = grid.EighthTime(bar, 0);
    switch (plan.backing) {
    case Backing::Pad:
        AddChordTones(grid, chord, start, grid.BarSeconds() * 0.98, 0.6f, out.chords);
        break;
    case Backing::Arpeggio:
        AddArpeggio(grid, bar, chord, out);
        break;
    case Backing::PadAndArpeggio:
        // The pad is softer here than on its own, 0.5 against 0.6, to leave room for the arpeggio.
        AddChordTones(grid, chord, start, grid.BarSeconds() * 0.98, 0.5f, out.chords);
        AddArpeggio(grid, bar, chord, out);
        break;
    case Backing::Stabs:
        // Short chords on the off-beats.
        for (int e = 1; e < grid.EighthsPerBar(); e += 2)
            AddChordTones(grid, chord, grid.EighthTime(bar, e), grid.BeatSeconds() * 0.3, 0.5f, out.chords);
        break;
    }
    AddBass(plan, grid, bar, chord, nextChord, out);
}

void AddClosingChord(const MusicGrid& grid, int bar, int bars, Composition& out)
{
    const double start = grid.EighthTime(bar, 0);
    // With four bars the notes are held for 3.6, so they are let go before the piece ends.
    const double length = grid.BarSeconds() * bars * 0.9;
    AddChordTones(grid, 0, start, length, 0.55f, out.chords);
    out.bass.push_back({start, length, static_cast<double>(grid.Pitch(BassRoot(grid, 0))), 0.85f});
}

// Tests each sixteenth of the bar against the groove's fixed slots. Slots beyond the bar never
// come up, so a bar of 12 sixteenths simply drops hits meant for 12, 14 or 15.
void AddDrumBar(const SongPlan& plan, const MusicGrid& grid, int bar, bool light, bool fill, Composition& out)
{
    const int slots = grid.SixteenthsPerBar();
    const auto hit = [&](Drum drum, int slot, float velocity) {
        out.drums.push_back({drum, grid.SixteenthTime(bar, slot), velocity});
    };
    for (int s = 0; s < slots; ++s) {
        const bool beat = s % 4 == 0;
        const bool eighth = s % 2 == 0;
        switch (plan.groove) {
        case Groove::Gentle:
            if (eighth)
                hit(Drum::Shaker, s, beat ? 0.35f : 0.22f);
            if (!light && s == 0)
                hit(Drum::Kick, s, 0.55f);
            if (!light && s == 8)
                hit(Drum::Rim, s, 0.3f);
            break;
        case Groove::Rock:
            if (eighth)
                hit(Drum::ClosedHat, s, beat ? 0.45f : 0.3f);
            if (!light && (s == 0 || s == 8 || s == 10))
                hit(Drum::Kick, s, s == 10 ? 0.6f : 0.85f);
            if (!light && (s == 4 || s == 12))
                hit(Drum::Snare, s, 0.75f);
            break;
        case Groove::Drive:
            if (!light && beat)
                hit(Drum::Kick, s, 0.85f);
            // The open hat takes the middle of each beat and the closed hat the sixteenths on
            // either side, leaving the beat itself to the kick.
            if (s % 4 == 2)
                hit(Drum::OpenHat, s, 0.3f);
            else if (!beat)
                hit(Drum::ClosedHat, s, 0.2f);
            if (!light && (s == 4 || s == 12))
                hit(Drum::Snare, s, 0.7f);
            break;
        case Groove::HalfTime:
            if (eighth)
                hit(Drum::ClosedHat, s, beat ? 0.35f : 0.22f);
            if (!light && (s == 0 || s == 6 || s == 10))
                hit(Drum::Kick, s, 0.8f);
            // One snare in the middle of a 16-slot bar, instead of two on 4 and 12, makes the
            // pulse feel half as fast.
            if (!light && s == 8)
                hit(Drum::Snare, s, 0.75f);
            break;
        case Groove::Waltz:
            if (!light && s == 0)
                hit(Drum::Kick, s, 0.8f);
            // Beats two and three sound even when light is set, but on the shaker instead of the
            // rim.
            if (s == 4 || s == 8)
                hit(light ? Drum::Shaker : Drum::Rim, s, 0.35f);
            if (eighth && !beat)
                hit(Drum::ClosedHat, s, 0.2f);
            break;
        case Groove::Shuffle:
            if (eighth)
                hit(Drum::ClosedHat, s, beat ? 0.4f : 0.28f);
            if (!light && (s == 0 || s == 10))
                hit(Drum::Kick, s, 0.8f);
            if (!light && (s == 4 || s == 12))
                hit(Drum::Snare, s, 0.65f);
            break;
        case Groove::March:
            if (!light && (s == 0 || s == 8))
                hit(Drum::Kick, s, 0.8f);
            // Slots 14 and 15 are softer pickup strokes into the next bar.
            if (!light && (s == 4 || s == 12 || s == 14 || s == 15))
                hit(Drum::Snare, s, s >= 14 ? 0.45f : 0.7f);
            if (eighth)
                hit(Drum::ClosedHat, s, 0.25f);
            break;
        }
    }
    if (fill && !light) {
        // A tom run over the last beat leads into the next section.
        for (int s = slots - 4; s < slots; ++s)
            hit(Drum::Tom, s, 0.5f + 0.08f * static_cast<float>(s - (slots - 4)));
    }
}

}  // namespace assetgen
