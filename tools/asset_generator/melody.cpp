// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/melody.h"

#include "tools/asset_generator/music_grid.h"
#include "tools/asset_generator/noise.h"

#include <algorithm>
#include <cstdlib>

namespace assetgen {
namespace {

// Composes a tune from tables of rhythm cells and a seeded generator. ComposeMelody drives one
// MelodyWriter, whose bar methods turn a rhythm or an earlier bar into notes. They share current_,
// the last pitch reached, so a Wander or Settle bar takes its bearings from the bar before it.
// Pitches are scale indices, seven to the octave, kept within kMelodyLow..kMelodyHigh.
struct Beat {
    int eighth;
    int length;
};
using Rhythm = std::vector<Beat>;

// Rhythm cells in eighths, for bars of four and of three beats.
const std::vector<Rhythm> kFlowing4 = {
    {{0, 2}, {2, 2}, {4, 2}, {6, 2}},         {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}},
    {{0, 3}, {3, 1}, {4, 2}, {6, 2}},         {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
    {{0, 3}, {3, 3}, {6, 2}},                 {{0, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 4}},
};
// Fewer, longer notes for the ends of phrases; {0, 6} leaves the last beat silent.
const std::vector<Rhythm> kResting4 = {{{0, 8}}, {{0, 4}, {4, 4}}, {{0, 2}, {2, 2}, {4, 4}}, {{0, 6}}};
const std::vector<Rhythm> kFlowing3 = {
    {{0, 2}, {2, 2}, {4, 2}}, {{0, 3}, {3, 1}, {4, 2}}, {{0, 4}, {4, 2}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 2}}, {{0, 2}, {2, 1}, {3, 1}, {4, 2}},
};
const std::vector<Rhythm> kResting3 = {{{0, 6}}, {{0, 2}, {2, 4}}, {{0, 4}}};

int NearestChordTone(int from, int chordDegree, int preferDirection)
{
    // Widens the search one step at a time, trying the preferred side first. A start inside the
    // range always finds a tone, because the triad's gaps are at most three steps; the final clamp
    // is for starts that a leap has pushed outside.
    for (int distance = 0; distance < 4; ++distance) {
        const int first = from + preferDirection * distance;
        const int second = from - preferDirection * distance;
        if (first >= kMelodyLow && first <= kMelodyHigh && MusicGrid::InChord(first, chordDegree))
            return first;
        if (second >= kMelodyLow && second <= kMelodyHigh && MusicGrid::InChord(second, chordDegree))
            return second;
    }
    return std::clamp(from, kMelodyLow, kMelodyHigh);
}

class MelodyWriter {
public:
    // The picks, leaps and steps all draw from the one rng_, so an extra draw anywhere changes the
    // notes that follow.
    MelodyWriter(int beatsPerBar, std::uint32_t seed) : beatsPerBar_(beatsPerBar), rng_(seed) {}

    const Rhythm& PickFlowing()
    {
        const std::vector<Rhythm>& cells = beatsPerBar_ == 3 ? kFlowing3 : kFlowing4;
        return cells[static_cast<std::size_t>(rng_.Below(static_cast<int>(cells.size())))];
    }
    const Rhythm& PickResting()
    {
        const std::vector<Rhythm>& cells = beatsPerBar_ == 3 ? kResting3 : kResting4;
        return cells[static_cast<std::size_t>(rng_.Below(static_cast<int>(cells.size())))];
    }

    // A free bar: chord tones on the strong beats, steps in between.
    BarMelody Wander(const Rhythm& rhythm, int chord)
    {
        BarMelody bar;
        for (const Beat& beat : rhythm) {
            // With four beats, eighths 0 and 4 are strong; with three, only eighth 0 is, as 6 lies
            // past the bar.
            const bool strong = beat.eighth % (beatsPerBar_ == 3 ? 6 : 4) == 0;
            if (strong) {
                const int leap = rng_.Below(5) - 2;
                // The search leans the way the leap went: from 5 with a leap of -2 over degree 0,
                // index 3 is no chord tone, so 2 is taken rather than 4.
                current_ = NearestChordTone(current_ + leap, chord, leap >= 0 ? 1 : -1);
            } else {
                current_ += Step();
            }
            current_ = std::clamp(current_, kMelodyLow, kMelodyHigh);
            bar.push_back({beat.eighth, beat.length, current_});
        }
        return bar;
    }

    // A closing bar: a stepwise line that comes down (or up) onto a chord
    // tone, the root when onRoot.
    BarMelody Settle(const Rhythm& rhythm, int chord, bool onRoot)
    {
        int target = NearestChordTone(current_, chord, 1);
        if (onRoot) {
            // Chord degrees are 0..6, so the root always has a place in range.
            target = chord;
            // Takes the root nearest to current_, the lower one on a tie: at 8 over degree 2 the
            // choice is between 2 and 9, and 9 wins.
            for (int root = chord + 7; root <= kMelodyHigh; root += 7)
                if (std::abs(root - current_) < std::abs(target - current_))
                    target = root;
        }
        const int count = static_cast<int>(rhythm.size());
        int direction = current_ >= target ? 1 : -1;  // the side the line comes from
        // A line that would start out of range comes from the other side: three notes down to 11
        // would start at 13, so they climb 9, 10, 11 instead.
        if (target + direction * (count - 1) > kMelodyHigh || target + direction * (count - 1) < kMelodyLow)
            direction = -direction;
        BarMelody bar;
        for (int i = 0; i < count; ++i) {
            current_ = target + direction * (count - 1 - i);
            bar.push_back({rhythm[static_cast<std::size_t>(i)].eighth, rhythm[static_cast<std::size_t>(i)].length,
                           current_});
        }
        return bar;
    }

    // The same shape moved so it fits another chord: chord tones stay chord tones.
    BarMelody Echo(const BarMelody& source, int fromChord, int toChord)
    {
        // Moves the shorter way round the octave: from degree 0 to degree 5 the shift of 5 becomes
        // -2.
        int shift = toChord - fromChord;
        if (shift > 3)
            shift -= 7;
        if (shift < -3)
            shift += 7;
        BarMelody bar;
        for (const MelodyNote& note : source) {
            int index = note.scaleIndex + shift;
            // Whole octaves keep the scale degree, and so the chord membership. The range is wider
            // than seven indices, so folding from one end cannot overshoot the other.
            while (index > kMelodyHigh)
                index -= 7;
            while (index < kMelodyLow)
                index += 7;
            bar.push_back({note.eighth, note.length, index});
        }
        // The next bar carries on from the echo's last note; an empty source leaves current_
        // alone.
        if (!bar.empty())
            current_ = bar.back().scaleIndex;
        return bar;
    }

    void StartAt(int scaleIndex) { current_ = scaleIndex; }

private:
    int Step()
    {
        // Mostly by one step, sometimes two, pulled back towards the middle.
        const int size = rng_.Below(10) < 7 ? 1 : 2;
        const int middle = (kMelodyLow + kMelodyHigh) / 2;
        // The middle is 5, so above 7 a step rises 3 times in 10, below 3 it rises 7 times in 10,
        // and in between it is even.
        const int bias = current_ > middle + 2 ? 3 : (current_ < middle - 2 ? 7 : 5);
        return rng_.Below(10) < bias ? size : -size;
    }

    int beatsPerBar_;
    Rng rng_;
    int current_ = 4;
};

}  // namespace

SectionMelody ComposeMelody(const ChordRow& chords, int beatsPerBar, std::uint32_t seed)
{
    MelodyWriter writer(beatsPerBar, seed);
    writer.StartAt(NearestChordTone(4 + static_cast<int>(seed % 3), chords[0], 1));
    SectionMelody melody;
    // The order matters: the echoes read bars written earlier, and each bar leaves current_ where
    // the next one finds it.
    melody[0] = writer.Wander(writer.PickFlowing(), chords[0]);
    melody[1] = writer.Wander(writer.PickFlowing(), chords[1]);
    melody[2] = writer.Echo(melody[0], chords[0], chords[2]);
    melody[3] = writer.Settle(writer.PickResting(), chords[3], false);
    melody[4] = writer.Echo(melody[0], chords[0], chords[4]);
    melody[5] = writer.Echo(melody[1], chords[1], chords[5]);
    melody[6] = writer.Wander(writer.PickFlowing(), chords[6]);
    melody[7] = writer.Settle(writer.PickResting(), chords[7], true);
    return melody;
}

}  // namespace assetgen
