// SPDX-License-Identifier: GPL-2.0-or-later
// The rules the little composer and synthesiser promise: envelopes that
// never click, melodies that fit their chords, songs that differ.

#include "tools/asset_generator/envelope.h"
#include "tools/asset_generator/font_atlas.h"
#include "tools/asset_generator/melody.h"
#include "tools/asset_generator/music_grid.h"
#include "tools/asset_generator/song_plans.h"

#include <gtest/gtest.h>

#include <set>

using namespace assetgen;

namespace {

constexpr float kSampleStep = 1.0f / 22050.0f;

TEST(Envelope, RisesFromSilenceAndFallsBackWithoutAJump)
{
    const Adsr cases[] = {
        {0.004f, 0.9f, 0.0f, 0.12f},  // pluck
        {0.5f, 1.0f, 0.8f, 0.8f},     // pad
        {0.0f, 0.0f, 1.0f, 0.0f},     // everything instant: still ramps
    };
    for (const Adsr& e : cases) {
        // The shortest hold ends long before the pad's half-second attack does, so the release
        // also has to start cleanly from a level still on its way up.
        for (float held : {0.01f, 0.3f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << "attack " << e.attack << " held " << held);
            EXPECT_EQ(EnvelopeLevel(e, 0.0f, held), 0.0f);
            // An attack of zero seconds may not reach full level in a single sample; one step in,
            // it must still be under half.
            EXPECT_LT(EnvelopeLevel(e, kSampleStep, held), 0.5f);
            EXPECT_NEAR(EnvelopeLevel(e, EnvelopeLength(e, held), held), 0.0f, 1e-6f);
            float previous = 0.0f;
            for (float t = 0.0f; t < EnvelopeLength(e, held); t += kSampleStep) {
                const float level = EnvelopeLevel(e, t, held);
                ASSERT_LE(level, 1.0f);
                // The largest step allowed between neighbouring samples. At under 0.35 a step, a
                // climb from 0 to 1 needs at least three samples. Because previous starts at 0,
                // the first sample is held to the same limit.
                ASSERT_LT(std::abs(level - previous), 0.35f) << "at " << t;
                previous = level;
            }
        }
    }
}

// The plans' melodies: inside the lead's range, bars that never spill over
// their bar line, strong beats on chord tones, an echo of the opening bar in
// bar 3, a pause on a chord tone in bar 4 and a close on the chord's root.
TEST(ComposeMelody, FitsTheChordsOfEverySong)
{
    for (const SongPlan& plan : SongPlans()) {
        for (const ChordRow* chords : {&plan.verse, &plan.bridge}) {
            // Two further seeds beside the plan's own show that the rules come from the composer
            // and not from one lucky seed. The product may wrap, which is well defined for
            // unsigned numbers.
            for (std::uint32_t seed : {plan.seed, plan.seed + 1u, plan.seed * 31u}) {
                SCOPED_TRACE(testing::Message() << plan.file << " seed " << seed);
                const SectionMelody melody = ComposeMelody(*chords, plan.beatsPerBar, seed);
                // Counted in eighths. A bar of three beats has six, so only its first note
                // position is strong; a bar of four beats has eight, with strong positions at 0
                // and 4.
                const int strongEvery = plan.beatsPerBar == 3 ? 6 : 4;
                for (int bar = 0; bar < 8; ++bar) {
                    const int chord = (*chords)[static_cast<std::size_t>(bar)];
                    const BarMelody& notes = melody[static_cast<std::size_t>(bar)];
                    ASSERT_FALSE(notes.empty());
                    // The first eighth still free in the bar. Notes may touch or leave rests but
                    // not overlap: one at 2 with length 3 moves this to 5, so a next note at 4
                    // would fail.
                    int end = 0;
                    for (const MelodyNote& note : notes) {
                        EXPECT_GE(note.eighth, end) << "bar " << bar;
                        end = note.eighth + note.length;
                        EXPECT_GE(note.scaleIndex, kMelodyLow);
                        EXPECT_LE(note.scaleIndex, kMelodyHigh);
                        // Bars 3 and 7, counted from 0, close the two halves of the section. Their
                        // strong beats are exempt here, and their last notes are checked after the
                        // loop instead.
                        const bool cadence = bar == 3 || bar == 7;
                        if (!cadence && note.eighth % strongEvery == 0) {
                            EXPECT_TRUE(MusicGrid::InChord(note.scaleIndex, chord)) << "bar " << bar;
                        }
                    }
                    EXPECT_LE(end, 2 * plan.beatsPerBar) << "bar " << bar;
                }
                // Sizes must match before the loop indexes both bars. Only the starting positions
                // are compared, so the echo may change pitch to suit its own chord.
                ASSERT_EQ(melody[2].size(), melody[0].size());
                for (std::size_t i = 0; i < melody[0].size(); ++i)
                    EXPECT_EQ(melody[2][i].eighth, melody[0][i].eighth);
                EXPECT_TRUE(MusicGrid::InChord(melody[3].back().scaleIndex, (*chords)[3]));
                // The remainder drops the octave: index 11 gives 4, the root of chord 4. A
                // negative index would leave a negative remainder or 0, so this form suits
                // melodies that close at or above index 0.
                EXPECT_EQ(melody[7].back().scaleIndex % 7, (*chords)[7]);
            }
        }
    }
}

TEST(SongPlans, EachPieceHasItsOwnKeyAndTempo)
{
    std::set<int> keys;
    std::set<double> tempos;
    for (const SongPlan& plan : SongPlans()) {
        // The remainder makes tonics an octave apart, such as 48 and 60, count as one key. A set
        // drops duplicates, so its size equals the number of plans only when no two share a value.
        keys.insert(plan.tonic % 12);
        tempos.insert(plan.tempo);
        EXPECT_TRUE(plan.beatsPerBar == 3 || plan.beatsPerBar == 4) << plan.file;
    }
    EXPECT_EQ(keys.size(), SongPlans().size());
    EXPECT_EQ(tempos.size(), SongPlans().size());
}

TEST(MusicGrid, ScaleIndexesWrapIntoOctaves)
{
    const SongPlan& plan = SongPlans()[1];  // C major
    const MusicGrid grid(plan);
    EXPECT_EQ(grid.Pitch(0), plan.tonic);
    EXPECT_EQ(grid.Pitch(7), plan.tonic + 12);
    // Below zero the octave must round down: -1 is step 6 of the octave below. Plain integer
    // division would give octave 0 and step -1, outside the scale table.
    EXPECT_EQ(grid.Pitch(-1), plan.tonic - 12 + plan.scale[6]);
    EXPECT_EQ(grid.Pitch(-7), plan.tonic - 12);
    // Negative indexes wrap here too: -3 + 7 = 4, and the triad on 4 has degrees 4, 6 and 1. The
    // triad on 0 has 0, 2 and 4, which leaves out 1.
    EXPECT_TRUE(MusicGrid::InChord(-3, 4));  // the fifth's triad holds the second degree an octave down
    EXPECT_FALSE(MusicGrid::InChord(1, 0));
}

TEST(BuildFontImage, ReportsAFontThatCannotBeOpened)
{
    Image image(1, 1);
    std::string error;
    EXPECT_FALSE(BuildFontImage({"/nonexistent/regular.ttf", "/nonexistent/bold.ttf"}, image, error));
    // The message has to name the path that failed, so that a failed build tells which font to
    // look for.
    EXPECT_NE(error.find("/nonexistent/regular.ttf"), std::string::npos);
}

}  // namespace
