// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/composition.h"

#include "tools/asset_generator/backing.h"
#include "tools/asset_generator/melody.h"

#include <cstring>

namespace assetgen {
namespace {

// Turns a song plan into timed note lists by walking its form string one letter at a time. A
// running bar number places each section and then moves on by that section's length, so it must
// advance by exactly the bars the section fills. Backing, drums and melody are appended to one
// shared composition. The verse and bridge melodies are composed before the walk, so a returning
// section repeats its tune.
constexpr int kIntroBars = 4;
constexpr int kOutroBars = 4;
constexpr int kSectionBars = 8;

void AddMelody(const MusicGrid& grid, int firstBar, const SectionMelody& melody, Composition& out)
{
    const double eighth = grid.BeatSeconds() / 2.0;
    for (int b = 0; b < kSectionBars; ++b) {
        for (const MelodyNote& note : melody[static_cast<std::size_t>(b)]) {
            // The first eighth of the bar is loudest, other on-beat notes come next and off-beat
            // notes are softest.
            const float velocity = note.eighth == 0 ? 0.95f : (note.eighth % 2 == 0 ? 0.85f : 0.75f);
            // Slightly detached, so repeated pitches are heard as new notes.
            out.lead.push_back({grid.EighthTime(firstBar + b, note.eighth), eighth * note.length * 0.88,
                                static_cast<double>(grid.Pitch(note.scaleIndex)), velocity});
        }
    }
}

void AddSection(const SongPlan& plan, const MusicGrid& grid, int firstBar, const ChordRow& chords,
                const SectionMelody& melody, bool fillAtEnd, Composition& out)
{
    for (int b = 0; b < kSectionBars; ++b) {
        // The last bar wraps round to the row's own first chord, which keeps the lookup inside the
        // row.
        const int next = chords[static_cast<std::size_t>((b + 1) % kSectionBars)];
        AddBackingBar(plan, grid, firstBar + b, chords[static_cast<std::size_t>(b)], next, out);
        AddDrumBar(plan, grid, firstBar + b, false, fillAtEnd && b == kSectionBars - 1, out);
    }
    AddMelody(grid, firstBar, melody, out);
}

}  // namespace

Composition Compose(const SongPlan& plan)
{
    const MusicGrid grid(plan);
    const SectionMelody verse = ComposeMelody(plan.verse, plan.beatsPerBar, plan.seed);
    // The bridge seed is derived from the plan's seed, so the same plan gives the same tune again:
    // seed 3 becomes 23758.
    const SectionMelody bridge = ComposeMelody(plan.bridge, plan.beatsPerBar, plan.seed * 7919u + 1u);
    Composition out;
    int bar = 0;
    const std::size_t sections = std::strlen(plan.form);
    for (std::size_t i = 0; i < sections; ++i) {
        const char section = plan.form[i];
        // True only when a different letter follows. In "AABO" the first A gets no fill, while the
        // second A and the B do; the length test comes first, so the final letter has no change
        // ahead.
        const bool changeAhead = i + 1 < sections && plan.form[i + 1] != section;
        switch (section) {
        case 'I':
            // The band comes in over the verse's first chords; the drums keep time quietly.
            for (int b = 0; b < kIntroBars; ++b) {
                const int chord = plan.verse[static_cast<std::size_t>(b)];
                AddBackingBar(plan, grid, bar + b, chord, plan.verse[static_cast<std::size_t>(b + 1)], out);
                // Three quiet bars, then the full groove with a tom run into the next section.
                AddDrumBar(plan, grid, bar + b, b < kIntroBars - 1, b == kIntroBars - 1, out);
            }
            bar += kIntroBars;
            break;
        case 'A':
        case 'B':
            AddSection(plan, grid, bar, section == 'A' ? plan.verse : plan.bridge, section == 'A' ? verse : bridge,
                       changeAhead, out);
            bar += kSectionBars;
            break;
        case 'O':
            // A held tonic chord with the melody's home note; the mix fades over it.
            AddClosingChord(grid, bar, kOutroBars, out);
            out.lead.push_back({grid.EighthTime(bar, 0), grid.BarSeconds() * 2.0, static_cast<double>(grid.Pitch(7)),
                                0.8f});
            // Drums play only in the first closing bar, yet all four bars are counted below so
            // that the held chord fits within the length.
            AddDrumBar(plan, grid, bar, true, false, out);
            bar += kOutroBars;
            break;
        default:
            break;
        }
    }
    // Letters the switch does not know add no bars, so they do not lengthen the piece.
    out.length = bar * grid.BarSeconds();
    return out;
}

}  // namespace assetgen
