// SPDX-License-Identifier: GPL-2.0-or-later
// Lines up what a playback played after a seek with a video's sound of the
// whole demo. Both are raw 32-bit floats, little-endian, 48 kHz stereo, as
// `ffmpeg -f f32le` writes them; the video's sample k is game time k / 48 ms.
//   sound_alignment PLAYED WHOLE MS   where the sound of game time MS to
//                                     MS + 1 s stands in PLAYED, as
//                                     "onset O offset F residual R":
// O is the sample of PLAYED at which that sound begins (the first stretch
// that follows the video for a mixing block reaches back to there, and no
// further); F is how many
// samples of the video after MS lie at O (0: the playback took up the sound
// exactly at MS; negative: earlier); R is the RMS of the difference over a
// second from the end of O's mixing block, in per cent of the video's RMS
// there: OpenAL Soft fades a source in over the first block it mixes, so
// only its shape, not its level, follows the video in that block.
// The alignment is found on a coarse envelope first (RMS per millisecond,
// by normalised cross-correlation over the whole of PLAYED), then sample by
// sample within one mixing block either side of its few best peaks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr long Channels = 2;
constexpr long PerMs = 48;          // sample frames a millisecond
constexpr long Second = 1000 * PerMs;
constexpr long Block = 1024;        // OpenAL Soft's mixing block (its period) in both captures
// Peaks of the envelope's correlation looked at sample by sample.
constexpr std::size_t Candidates = 4;
constexpr long Window = 128;        // the onset is found to this many sample frames
// A stretch follows the video where the two correlate at least this well,
// whatever its level.
constexpr double Following = 0.9;

using Sound = std::vector<float>;

bool Read(const char *path, Sound &sound)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }
    float chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, sizeof(float), 4096, file)) > 0)
        sound.insert(sound.end(), chunk, chunk + got);
    std::fclose(file);
    sound.resize(sound.size() - sound.size() % Channels);
    return true;
}

long Frames(const Sound &sound) { return static_cast<long>(sound.size()) / Channels; }

// RMS of each millisecond.
std::vector<double> Envelope(const Sound &sound)
{
    std::vector<double> envelope(static_cast<std::size_t>(Frames(sound) / PerMs));
    for (std::size_t ms = 0; ms < envelope.size(); ++ms) {
        double energy = 0;
        for (long i = 0; i < PerMs * Channels; ++i) {
            const double sample = sound[ms * PerMs * Channels + static_cast<std::size_t>(i)];
            energy += sample * sample;
        }
        envelope[ms] = std::sqrt(energy / (PerMs * Channels));
    }
    return envelope;
}

// The milliseconds of `played` at which `part` (an envelope) correlates
// best, the best first: the peaks of the correlation, as many as asked for.
// A steady beat makes a peak a beat away nearly as high as the right one.
std::vector<long> BestCorrelations(const std::vector<double> &played, const std::vector<double> &part,
                                   std::size_t count)
{
    const std::size_t n = part.size();
    double partMean = 0;
    for (const double value : part)
        partMean += value / static_cast<double>(n);
    double partSpread = 0;
    for (const double value : part)
        partSpread += (value - partMean) * (value - partMean);
    std::vector<double> scores;
    for (std::size_t at = 0; at + n <= played.size(); ++at) {
        double mean = 0;
        for (std::size_t i = 0; i < n; ++i)
            mean += played[at + i] / static_cast<double>(n);
        double product = 0;
        double spread = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double value = played[at + i] - mean;
            product += value * (part[i] - partMean);
            spread += value * value;
        }
        scores.push_back(spread > 0 && partSpread > 0 ? product / std::sqrt(spread * partSpread) : -1);
    }
    std::vector<long> peaks;
    for (std::size_t at = 0; at < scores.size(); ++at) {
        const bool aboveLeft = at == 0 || scores[at] > scores[at - 1];
        const bool notBelowRight = at + 1 == scores.size() || scores[at] >= scores[at + 1];
        if (aboveLeft && notBelowRight)
            peaks.push_back(static_cast<long>(at));
    }
    const auto higher = [&](long a, long b) { return scores[std::size_t(a)] > scores[std::size_t(b)]; };
    const std::size_t kept = std::min(count, peaks.size());
    std::partial_sort(peaks.begin(), peaks.begin() + static_cast<long>(kept), peaks.end(), higher);
    peaks.resize(kept);
    return peaks;
}

// Sums over played[from + lag + i] and whole[from + i] for `frames` sample
// frames; parts outside either sound count as silence.
struct Energies {
    double difference = 0;  // of played - whole
    double whole = 0;
    double played = 0;
    double product = 0;     // of played x whole
};

Energies Compare(const Sound &played, const Sound &whole, long from, long lag, long frames)
{
    Energies sums;
    for (long i = from; i < from + frames; ++i) {
        for (long c = 0; c < Channels; ++c) {
            const long p = (i + lag) * Channels + c;
            const long w = i * Channels + c;
            const double a = p >= 0 && p < static_cast<long>(played.size()) ? played[p] : 0.0;
            const double b = w >= 0 && w < static_cast<long>(whole.size()) ? whole[w] : 0.0;
            sums.difference += (a - b) * (a - b);
            sums.whole += b * b;
            sums.played += a * a;
            sums.product += a * b;
        }
    }
    return sums;
}

bool Follows(const Energies &sums)
{
    return sums.whole > 0 && sums.played > 0 && sums.product >= Following * std::sqrt(sums.whole * sums.played);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: sound_alignment PLAYED WHOLE MS\n", stderr);
        return 2;
    }
    Sound played;
    Sound whole;
    if (!Read(argv[1], played) || !Read(argv[2], whole))
        return 1;
    const long startMs = std::atol(argv[3]);
    const long start = startMs * PerMs;
    if (start + Second > Frames(whole) || Frames(played) < Second) {
        std::fputs("sound_alignment: less than a second to compare\n", stderr);
        return 1;
    }

    const std::vector<double> wholeEnvelope = Envelope(whole);
    const std::vector<double> part(wholeEnvelope.begin() + startMs, wholeEnvelope.begin() + startMs + 1000);
    long lag = 0;
    double least = -1;
    for (const long peak : BestCorrelations(Envelope(played), part, Candidates)) {
        const long coarse = peak * PerMs - start;
        for (long candidate = coarse - Block; candidate <= coarse + Block; ++candidate) {
            const double difference = Compare(played, whole, start, candidate, Second).difference;
            if (least < 0 || difference < least) {
                least = difference;
                lag = candidate;
            }
        }
    }

    // Forward from MS to where the playback follows the video for a block,
    // then back while it still does.
    const auto followsBlock = [&](long from) {
        for (long at = from; at < from + Block; at += Window)
            if (!Follows(Compare(played, whole, at, lag, Window)))
                return false;
        return true;
    };
    long onset = start;
    while (onset < start + Second && !followsBlock(onset))
        onset += Window;
    while (onset - Window + lag >= 0 && Follows(Compare(played, whole, onset - Window, lag, Window)))
        onset -= Window;
    const Energies after = Compare(played, whole, onset + Block, lag, Second);
    const double residual = after.whole > 0 ? 100 * std::sqrt(after.difference / after.whole) : 100;
    std::printf("onset %ld offset %ld residual %.2f\n", onset + lag, onset - start, residual);
    return 0;
}
