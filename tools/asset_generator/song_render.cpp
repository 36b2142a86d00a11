// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/song_render.h"

#include "tools/asset_generator/composition.h"
#include "tools/asset_generator/reverb.h"

namespace assetgen {
namespace {

// Renders a song plan to finished samples. Compose supplies the notes and drum hits; each part is
// played into a buffer of its own, then added to a dry bus and, at its send level, to a room bus.
// The room bus goes through Reverberate and is added back to the dry one, and fades and peak level
// come last. The buffers share one size, which the sample loops rely on.
constexpr double kTailSeconds = 1.5;   // lets the last chord and the room ring out
constexpr double kFadeInSeconds = 0.05;
constexpr double kFadeOutSeconds = 5.0;

// Only the ratios between the levels matter, since NormalisePeak rescales the finished mix. The
// send multiplies the part's level: the lead reaches the room at 0.35 * 0.9 = 0.315.
struct PartMix {
    float lead = 0.9f;
    float chords = 0.45f;
    float arpeggio = 0.5f;
    float bass = 0.8f;
    float drums = 0.7f;
    float roomSend = 0.35f;
};

void RenderPart(Timbre timbre, const std::vector<Note>& notes, float level, Samples& bus, Samples& room,
                float roomSend)
{
    Samples part(bus.size(), 0.0f);
    for (const Note& note : notes)
        RenderNote(timbre, note, part);
    for (std::size_t i = 0; i < part.size(); ++i) {
        bus[i] += level * part[i];
        room[i] += roomSend * level * part[i];
    }
}

}  // namespace

Samples RenderSong(const SongPlan& plan)
{
    const Composition music = Compose(plan);
    const std::size_t size = static_cast<std::size_t>(SecondsToSamples(music.length + kTailSeconds));
    const PartMix mix;
    Samples dry(size, 0.0f);
    Samples room(size, 0.0f);
    RenderPart(plan.lead, music.lead, mix.lead, dry, room, mix.roomSend);
    RenderPart(plan.chords, music.chords, mix.chords, dry, room, mix.roomSend);
    RenderPart(plan.arpeggio, music.arpeggio, mix.arpeggio, dry, room, mix.roomSend);
    // A send of 0 keeps the bass out of the reverberation.
    RenderPart(plan.bass, music.bass, mix.bass, dry, room, 0.0f);
    Samples drums(size, 0.0f);
    // Raised before each hit, so hits differ in seed yet repeat exactly from run to run.
    std::uint32_t hitSeed = plan.seed;
    for (const DrumHit& hit : music.drums)
        RenderDrum(hit.drum, hit.start, hit.velocity, ++hitSeed, drums);
    for (std::size_t i = 0; i < size; ++i) {
        dry[i] += mix.drums * drums[i];
        room[i] += 0.15f * mix.drums * drums[i];
    }
    const Samples wet = Reverberate(room, 0.8f, 0.4f);
    for (std::size_t i = 0; i < size; ++i)
        dry[i] += wet[i];
    FadeIn(dry, kFadeInSeconds);
    // The 5 seconds cover the 1.5-second tail and the last 3.5 seconds of the music. Normalising
    // follows, as a fade could lower the loudest sample.
    FadeOut(dry, kFadeOutSeconds);
    NormalisePeak(dry, plan.peak);
    return dry;
}

}  // namespace assetgen
